/*
 * Turns a font entry into a page of glyphs and the text that describes it. bakeFont first checks
 * that the typesetter really got the requested face, then lays out all glyphs, which settles the
 * page's height, and only then paints them. The same Glyph records drive the painting, the metrics
 * and the kerning, so image and description agree. One Typesetter serves all steps, and each of
 * its calls replaces the text of its single layout.
 */
#include "builder/font.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <stdexcept>

#include "builder/colour.h"
#include "builder/packer.h"

namespace art {
namespace {

constexpr int PIXELS_PER_UNIT = FONT_PIXELS_PER_UNIT;
constexpr int PAGE_WIDTH = 1024;
// In pixels: the clear room between glyphs, and on either side of a glyph's ink and outline.
constexpr int GAP = 4, MARGIN = 1;
// In pixels: how far the outline sits below the glyph, which makes it read as a shadow.
constexpr double OUTLINE_DROP = 1.5;
constexpr double OUTLINE_ALPHA = 0.6;

// Rounds to whole pixels: 2.3 units are 9.2 pixels and give 9.
int pixels(double units) { return static_cast<int>(std::lround(units * PIXELS_PER_UNIT)); }

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// Measures and traces text in one face, unhinted and without ligatures.
class Typesetter {
 public:
  explicit Typesetter(const Font& font) {
    const Owned<PangoContext> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    // Fractional advances are kept, because kerning is found from small differences between them.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    layout_.reset(pango_layout_new(context.get()));

    // The "px" makes the size absolute, so the screen's resolution does not change it.
    const std::string description = fmt::format("{} {}px", font.face, pixels(font.size));
    PangoAttrList* attributes = pango_attr_list_new();
    PangoFontDescription* face = pango_font_description_from_string(description.c_str());
    pango_attr_list_insert(attributes, pango_attr_font_desc_new(face));
    // The attribute made its own copy of the description, while the list takes over the attributes
    // inserted in it.
    pango_font_description_free(face);
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
    // A missing face or letter must fail the build, not be borrowed from another font.
    pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);
  }

  // Reports the family Pango actually chose, which may differ from the one asked for. The text
  // must not be empty, since the first run is read.
  std::string family(const std::string& text) {
    const auto* run = static_cast<PangoGlyphItem*>(line(text)->runs->data);
    PangoFontFace* face = pango_font_get_face(run->item->analysis.font);
    return pango_font_family_get_name(pango_font_face_get_family(face));
  }

  bool hasGlyphs(const std::string& text) {
    // Called for its effect: it sets the text whose unknown glyphs are then counted.
    line(text);
    return pango_layout_get_unknown_glyphs_count(layout_.get()) == 0;
  }

  // In pixels, with fractions, and including any kerning inside the text.
  double advance(const std::string& text) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line(text), nullptr, &logical);
    return pango_units_to_double(logical.width);
  }

  // Relative to the pen on the baseline.
  PangoRectangle ink(const std::string& text) {
    PangoRectangle ink;
    pango_layout_line_get_pixel_extents(line(text), &ink, nullptr);
    return ink;
  }

  // Only adds the outlines to the current path; the caller strokes or fills them.
  void trace(cairo_t* cr, const std::string& text, double x, double baseline) {
    cairo_move_to(cr, x, baseline);
    pango_cairo_layout_line_path(cr, line(text));
  }

 private:
  // The line belongs to the layout and is good only until the next call sets another text.
  PangoLayoutLine* line(const std::string& text) {
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    return pango_layout_get_line_readonly(layout_.get(), 0);
  }

  Owned<PangoLayout> layout_{nullptr, g_object_unref};
};

struct Glyph {
  std::string text;
  gunichar code = 0;
  double advance = 0;
  // Empty for a blank.
  Rect cell;
  int xOffset = 0;
};

// Every cell is a whole line high. The game places text by its bounds, so a word would otherwise
// sit higher or lower depending on the letters in it.
std::vector<Glyph> layOut(const Font& font, Typesetter& typesetter, Packer& packer) {
  // Leaves room at both sides for the outline: an outline of 1 unit gives 4 + 1 = 5 pixels.
  const int padding = pixels(font.outline) + MARGIN;
  std::vector<Glyph> glyphs;
  for (const char* at = font.characters.c_str(); *at; at = g_utf8_next_char(at)) {
    std::string text(at, g_utf8_next_char(at) - at);
    // Only the shape is replaced. The code below still comes from the original character, so text
    // looks the glyph up as usual.
    if (font.standIns.contains(text)) text = font.standIns.at(text);
    Glyph glyph{.text = text, .code = g_utf8_get_char(at), .advance = typesetter.advance(text)};
    if (const PangoRectangle ink = typesetter.ink(text); ink.width > 0) {
      // Ink is measured from the baseline, with negative values above it. With a base of 9 and a
      // line height of 12 units, it must stay between -36 and 12 pixels.
      if (ink.y < -pixels(font.base) || ink.y + ink.height > pixels(font.lineHeight - font.base)) {
        throw std::runtime_error(fmt::format("{}: {} does not fit the line", font.name, text));
      }
      glyph.cell = packer.pack(ink.width + 2 * padding, pixels(font.lineHeight));
      // Tells where the cell starts relative to the pen. With padding 5, ink that starts at 2 and
      // is 20 wide gets a cell 30 wide and an offset of -3.
      glyph.xOffset = ink.x - padding;
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

void paint(cairo_t* cr, const Font& font, Typesetter& typesetter, const Glyph& glyph) {
  // Undoes the offset to find the pen, which puts the ink exactly `padding` pixels inside the
  // cell. A blank has no cell, but draws nothing either.
  const double x = glyph.cell.x - glyph.xOffset;
  const double baseline = glyph.cell.y + pixels(font.base);
  const auto use = [cr](const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); };

  typesetter.trace(cr, glyph.text, x, baseline + OUTLINE_DROP);
  use(colour("night").withAlpha(OUTLINE_ALPHA));
  // A stroke is centred on the path, so only half of its width shows outside the glyph.
  cairo_set_line_width(cr, 2 * pixels(font.outline));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  // Stroking consumed the path, so it is traced again, now without the drop. The fill comes second
  // to cover the inner half of the stroke.
  typesetter.trace(cr, glyph.text, x, baseline);
  use(colour(font.colour));
  cairo_fill(cr);
}

std::string describeGlyphs(const Font& font, const std::vector<Glyph>& glyphs) {
  std::string lines = fmt::format("chars count={}\n", glyphs.size());
  for (const Glyph& glyph : glyphs) {
    const Rect& cell = glyph.cell;
    lines += fmt::format(
        "char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={} page=0\n",
        glyph.code, cell.x, cell.y, cell.width, cell.height, glyph.xOffset,
        std::lround(glyph.advance) + (cell.width > 0 ? pixels(font.tracking) : 0));
  }
  return lines;
}

// Measures each ordered pair, so the work grows with the square of the glyph count. Advances of
// 20.3 and 18.2 that measure 36.9 together give -1.6, written as -2; pairs that round to 0 are
// left out.
std::string describeKerning(Typesetter& typesetter, const std::vector<Glyph>& glyphs) {
  std::string lines;
  for (const Glyph& first : glyphs) {
    for (const Glyph& second : glyphs) {
      const double together = typesetter.advance(first.text + second.text);
      if (const long amount = std::lround(together - first.advance - second.advance)) {
        lines +=
            fmt::format("kerning first={} second={} amount={}\n", first.code, second.code, amount);
      }
    }
  }
  return lines;
}

}  // namespace

BakedFont bakeFont(const Font& font) {
  Typesetter typesetter(font);
  // Pango quietly substitutes another family for a missing one, so the family in use must begin
  // the requested face, as "Dosis" begins "Dosis Bold".
  if (!font.face.starts_with(typesetter.family(font.characters)) ||
      !typesetter.hasGlyphs(font.characters)) {
    throw std::runtime_error(font.face + " is not installed, or lacks letters of " + font.name);
  }
  Packer packer(PAGE_WIDTH, GAP);
  const std::vector<Glyph> glyphs = layOut(font, typesetter, packer);

  Bitmap page(PAGE_WIDTH, packer.usedHeight());
  for (const Glyph& glyph : glyphs) paint(page.context(), font, typesetter, glyph);
  const std::string header = fmt::format(
      "info face=\"{}\" size={}\n"
      "common lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
      "page id=0 file=\"{}\"\n",
      font.face, pixels(font.size), pixels(font.lineHeight), pixels(font.base), page.width(),
      page.height(), pageFile(font));
  return {std::move(page),
          header + describeGlyphs(font, glyphs) + describeKerning(typesetter, glyphs)};
}

// The description, the saved image and the contact sheet all take the name from here, so they
// cannot drift apart.
std::string pageFile(const Font& font) { return font.name + "_0.png"; }

void writeFont(const Font& font, const Path& assetsFolder) {
  // Baking comes before any writing, so a font that fails leaves both of its files untouched.
  const BakedFont baked = bakeFont(font);
  baked.page.save(assetsFolder / "images" / pageFile(font));
  writeFile(assetsFolder / "data" / (font.name + ".fnt"), baked.description);
}

}  // namespace art
