/*
 * Reads a BMFont text description into tables of glyphs and kernings, and places the letters of a
 * text with them. The constructor parses each line into a `Record`, gathers page rectangles
 * through `addGlyph` and builds the sheet once all lines are read. `layOut` only reads those
 * tables and answers with frame numbers and boxes. Rectangles on the page stay in pixels, while
 * offsets, sizes and advances are scaled by `PAGE_SCALE`.
 */
#include "core/text/glyph_font.h"

#include <charconv>
#include <iomanip>
#include <numeric>
#include <sstream>

#include "platform/base/asset_error.h"
#include "platform/base/utf8.h"
#include "platform/storage/files.h"

// One line of a font file: a tag, then fields such as `x=4` or `face="Dosis Bold"`.
class GlyphFont::Record {
 public:
  explicit Record(const std::string& line) {
    std::istringstream stream(line);
    stream >> tag_;
    std::string key;
    std::string value;
    // Stops at the first field without `=`, keeping those already read. With no escape character,
    // a backslash inside quotes is an ordinary letter.
    while (std::getline(stream >> std::ws, key, '=') &&
           stream >> std::quoted(value, '"', /*escape=*/'\0')) {
      fields_[key] = value;
    }
  }

  const std::string& tag() const { return tag_; }

  std::string text(std::string_view key) const {
    const auto found = fields_.find(key);
    return found == fields_.end() ? "" : found->second;
  }

  // A missing or non-numeric field gives 0, as `from_chars` then leaves `value` alone; a glyph
  // without a `page` field thus counts as lying on page 0.
  int number(std::string_view key) const {
    const std::string digits = text(key);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
  }

  double length(std::string_view key) const { return number(key) * PAGE_SCALE; }
  char32_t character(std::string_view key) const { return static_cast<char32_t>(number(key)); }

 private:
  std::string tag_;
  std::map<std::string, std::string, std::less<>> fields_;
};

GlyphFont::GlyphFont(std::string_view path, double extraAdvance, BlendMode blendMode)
    : blendMode_(blendMode) {
  std::string pageFile;
  SheetOptions page;
  std::istringstream lines(files::readAsset(path));
  for (std::string line; std::getline(lines, line);) {
    const Record record(line);
    if (record.tag() == "common") {
      lineHeight_ = record.length("lineHeight");
      base_ = record.length("base");
      page.sheetContentWidth = record.number("scaleW");
      page.sheetContentHeight = record.number("scaleH");
    } else if (record.tag() == "page" && record.number("id") == 0) {
      pageFile = record.text("file");
    } else if (record.tag() == "char" && record.number("page") == 0) {
      addGlyph(record, extraAdvance, page.frames);
    } else if (record.tag() == "kerning") {
      kernings_[{record.character("first"), record.character("second")}] = record.length("amount");
    }
  }
  if (pageFile.empty() || page.frames.empty()) throw AssetError(path, "the font has no glyphs");

  // Counted before `page` is moved into the sheet. Frames are numbered from 1, so position n of
  // the sequence shows frame n.
  std::vector<int> frames(page.frames.size());
  std::iota(frames.begin(), frames.end(), 1);
  sheet_ = makeRef<ImageSheet>("images/" + pageFile, std::move(page));
  sheet_->sequences.push_back({.name = ALL_GLYPHS, .frames = std::move(frames)});
}

std::vector<GlyphFont::PlacedGlyph> GlyphFont::layOut(std::string_view text) const {
  std::vector<PlacedGlyph> placed;
  placed.reserve(text.size());
  Point pen;
  char32_t previous = U'\n';
  for (const char32_t character : utf8::decode(text)) {
    // Updated even for a character that the font lacks, so the letters on either side of it are
    // not kerned with each other.
    const char32_t before = std::exchange(previous, character);
    if (character == U'\n') {
      pen = {0, pen.y + lineHeight_};
    } else if (const auto found = chars_.find(character); found != chars_.end()) {
      const Glyph& glyph = found->second;
      if (glyph.frame != 0) {
        pen.x += kerning(before, character);
        // Offsets count from the top of the line, so taking off the base puts the first baseline
        // at y 0: a base of 12 and a y offset of 2 give a top edge at -10.
        const Point corner = pen + glyph.offset - Point{0, base_};
        const Point opposite = corner + glyph.size;
        placed.push_back({glyph.frame, {corner.x, corner.y, opposite.x, opposite.y}});
      }
      pen.x += glyph.xadvance;
    }
  }
  return placed;
}

void GlyphFont::addGlyph(const Record& record, double extraAdvance,
                         std::vector<SheetFrame>& frames) {
  Glyph glyph{.offset = {record.length("xoffset"), record.length("yoffset")},
              .size = {record.length("width"), record.length("height")},
              .xadvance = record.length("xadvance") + extraAdvance};
  if (glyph.size.x > 0 && glyph.size.y > 0) {
    frames.push_back(
        {record.number("x"), record.number("y"), record.number("width"), record.number("height")});
    // The count after the push is this frame's number, counted from 1.
    glyph.frame = static_cast<int>(frames.size());
  }
  const std::u32string letter = utf8::decode(record.text("letter"));
  // A one-character `letter` wins over `id`; a longer name, or none, falls back to the id. Of two
  // records for one character the later one holds.
  chars_[letter.size() == 1 ? letter.front() : record.character("id")] = glyph;
}

double GlyphFont::kerning(char32_t first, char32_t second) const {
  const auto found = kernings_.find({first, second});
  return found == kernings_.end() ? 0 : found->second;
}
