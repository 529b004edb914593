/*
 * Finds fonts by name, measures and breaks lines with them, and draws single lines to bitmaps.
 * Fontconfig turns a name into a font file, and SDL_ttf opens that file twice: one font stays at a
 * fixed size for measuring, the other is resized for drawing. Measurements are scaled from the
 * fixed size, so line breaks do not depend on the screen's pixel scale. Typefaces are kept by name
 * in the shared library, which has to close their fonts before it shuts SDL_ttf down.
 */
#include "platform/display/typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "platform/base/asset_error.h"
#include "platform/base/module_state.h"

namespace {

constexpr int MEASURING_SIZE = 256;
constexpr const char* SYSTEM_FAMILY = "Roboto";
constexpr const char* CONDENSED_SYSTEM_FAMILY = "Roboto Condensed";

struct WeightWord {
  std::string_view word;
  int weight;
};

// Nothing is set thinner than Light: hairlines vanish on a desktop's coarser pixels.
constexpr std::array<WeightWord, 5> WEIGHT_WORDS{{
    {"Thin", FC_WEIGHT_LIGHT},
    {"Light", FC_WEIGHT_LIGHT},
    {"Medium", FC_WEIGHT_MEDIUM},
    {"Bold", FC_WEIGHT_BOLD},
    {"Black", FC_WEIGHT_BLACK},
}};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct Library {
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(),
                                                               FcConfigDestroy};
  std::map<std::string, Typeface> typefaces;

  Library() { TTF_Init(); }
  ~Library() {
    // Members are destroyed only after this body has run, so without this the fonts would be
    // closed after `TTF_Quit`.
    typefaces.clear();
    TTF_Quit();
  }
};
constinit ModuleState<Library> library;

struct Match {
  std::string family;
  std::string path;
};

// The text belongs to the pattern, so it is returned as a copy that outlives it. A missing pattern
// or property gives an empty string.
std::string textOf(const Pattern& pattern, const char* property) {
  FcChar8* text = nullptr;
  const bool has =
      pattern && FcPatternGetString(pattern.get(), property, 0, &text) == FcResultMatch;
  return has ? reinterpret_cast<const char*>(text) : "";
}

// Fontconfig always answers, with another family if it must.
Match closestFont(const std::string& family, int weight) {
  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
  // Fontconfig expects both substitutions, the configured rules and then the defaults, before a
  // match.
  FcConfigSubstitute(library->config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern found(FcFontMatch(library->config.get(), wanted.get(), &result), FcPatternDestroy);
  return {textOf(found, FC_FAMILY), textOf(found, FC_FILE)};
}

// "Roboto-Bold" is looked up as the family "Roboto" in bold. The first word of the table found
// anywhere in the name sets the weight, and a name with none is regular.
std::string findFontFile(const std::string& name) {
  const auto mentions = [&name](std::string_view word) { return name.find(word) != name.npos; };
  const auto word = std::ranges::find_if(WEIGHT_WORDS, mentions, &WeightWord::word);
  const int weight = word == WEIGHT_WORDS.end() ? FC_WEIGHT_REGULAR : word->weight;

  const std::string family = name.substr(0, name.find('-'));
  // An answer with another family name is a substitute, so it is passed over for the system
  // family, which keeps the weight and any "Condensed".
  if (const Match match = closestFont(family, weight); match.family == family) return match.path;
  return closestFont(mentions("Condensed") ? CONDENSED_SYSTEM_FAMILY : SYSTEM_FAMILY, weight).path;
}

Font openFont(const std::string& path) {
  Font font(TTF_OpenFont(path.c_str(), MEASURING_SIZE), TTF_CloseFont);
  // The path is empty when no file was found, and the message then needs something else to name.
  if (!font) throw AssetError(path.empty() ? "the system's font" : path, TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  return font;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character. The end of the text counts as a boundary.
bool isInsideCharacter(std::string_view text, std::size_t index) {
  return index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80;
}

}  // namespace

// Resizing changes a font in place, hence two of them: the measuring one has to stay at
// `MEASURING_SIZE`. `drawingSize` starts there because `openFont` opens both at that size.
struct Typeface::Fonts {
  Font measuring;
  Font drawing;
  int drawingSize = MEASURING_SIZE;
};

Typeface& Typeface::named(const std::string& name) {
  auto& typefaces = library->typefaces;
  // Kept under the name asked for, so a name that fell back to the system font is not searched for
  // again. Entries of a map stay where they are, so earlier references hold as others are added.
  if (const auto known = typefaces.find(name); known != typefaces.end()) return known->second;
  return typefaces.try_emplace(name, findFontFile(name)).first->second;
}

Typeface::Typeface(const std::string& path)
    : fonts_(std::make_unique<Fonts>(Fonts{openFont(path), openFont(path)})) {}

Typeface::~Typeface() = default;

double Typeface::lineHeight(double size) const {
  return TTF_FontHeight(fonts_->measuring.get()) * size / MEASURING_SIZE;
}

double Typeface::widthOf(const std::string& line, double size) const {
  int width = 0;
  TTF_SizeUTF8(fonts_->measuring.get(), line.c_str(), &width, nullptr);
  return width * size / MEASURING_SIZE;
}

// How many bytes of the text go on its first line: whole words if any fit, else whole characters,
// and never none.
std::size_t Typeface::fittingLength(std::string_view text, double size, double wrapWidth) const {
  const auto fits = [&](std::size_t length) {
    return widthOf(std::string(text.substr(0, length)), size) <= wrapWidth;
  };
  std::size_t length = 0;
  while (length < text.size()) {
    // Searching from `length + 1` steps over the space that ended the last word. In "to be or" the
    // tries are 2, 5 and 8; if 8 is too wide, 5 is returned and the space is left for `breakLines`
    // to drop.
    const std::size_t wordEnd = std::min(text.find(' ', length + 1), text.size());
    if (!fits(wordEnd)) break;
    length = wordEnd;
  }
  if (length > 0) return length;

  for (std::size_t end = 1; end <= text.size(); ++end) {
    if (isInsideCharacter(text, end)) continue;
    // The first character is taken even if it is too wide. Otherwise the length would be 0 and
    // `breakLines` would never get to the end.
    if (length > 0 && !fits(end)) break;
    length = end;
  }
  return length;
}

std::vector<std::string> Typeface::breakLines(std::string_view text, double size,
                                              double wrapWidth) const {
  std::vector<std::string> lines;
  // Runs at least once, so an empty text still has one empty line, and so does an empty paragraph.
  // A single break at the very end adds no line.
  do {
    std::string_view paragraph = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
    do {
      const std::size_t length =
          wrapWidth > 0 ? fittingLength(paragraph, size, wrapWidth) : paragraph.size();
      lines.emplace_back(paragraph.substr(0, length));
      // Drops the spaces at a break, so that the next line does not begin with them. If only
      // spaces are left, the paragraph ends.
      paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
  } while (!text.empty());
  return lines;
}

Bitmap Typeface::rasterise(const std::string& line, int pixelSize) {
  TTF_Font* font = fonts_->drawing.get();
  // The size is set only when it differs from that of the last line drawn.
  if (std::exchange(fonts_->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
  const SDL_Color white{255, 255, 255, 255};
  const Surface drawn(TTF_RenderUTF8_Blended(font, line.c_str(), white), SDL_FreeSurface);
  // An empty bitmap stamps nothing, while the page still moves down by a line height.
  if (!drawn) return {};

  Bitmap picture({drawn->w, drawn->h});
  // Takes both row lengths, since a surface's rows may be padded and the bitmap's are not.
  SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                    picture.width * static_cast<int>(sizeof(Pixel)));
  // SDL_ttf gives straight alpha, and `emboss` relies on colours already multiplied by it.
  bitmap::premultiply(picture);
  return picture;
}
