/*
 * Lays text out in content units and turns it into a picture only when it is painted. A change of
 * text breaks the lines again, sets the shape's size and drops the picture. `paintShape` makes a
 * new one if there is none or the pixel scale has changed, then draws it through `Shape` with its
 * corner on a whole pixel.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/utf8.h"
#include "platform/display/screen.h"
#include "platform/display/shapes.h"
#include "platform/display/typeface.h"
#include "platform/render/canvas.h"

namespace {

constexpr double EMBOSS_DEPTH = 0.5;  // Content units.
constexpr double EMBOSS_SHADOW_OPACITY = 0.7;

// Well-formed UTF-8 in which no control character but the line break is left.
std::string printable(std::string_view text) {
  // Carriage returns are erased rather than blanked, so "\r\n" leaves one break and no stray
  // space. A tab becomes a space.
  std::u32string characters = utf8::decode(text);
  std::erase(characters, U'\r');
  std::ranges::replace_if(
      characters, [](char32_t each) { return each < U' ' && each != U'\n'; }, U' ');
  return utf8::encode(characters);
}

int indentOf(TextStyle::Align align, int spareWidth) {
  if (align == TextStyle::Align::Left) return 0;
  return align == TextStyle::Align::Centre ? spareWidth / 2 : spareWidth;
}

// Lines may overlap by a pixel, where the stronger of the two shows.
void stamp(const Bitmap& line, int left, int top, Bitmap& page) {
  // The limits cut off what would pass the page's right or bottom edge, which happens when the
  // page was held to the largest side.
  for (int y = 0; y < std::min(line.height, page.height - top); ++y) {
    for (int x = 0; x < std::min(line.width, page.width - left); ++x) {
      Pixel& pixel = page.at(left + x, top + y);
      if (line.at(x, y).a > pixel.a) pixel = line.at(x, y);
    }
  }
}

// Lays a black shadow under the letters. Works upwards, so that it reads only untouched rows.
void emboss(Bitmap& page, int depth) {
  for (int y = page.height - 1; y >= depth; --y) {
    for (int x = 0; x < page.width; ++x) {
      std::uint8_t& opacity = page.at(x, y).a;
      const double shadow = page.at(x, y - depth).a * EMBOSS_SHADOW_OPACITY;
      // Fills a share of what is still transparent: an empty pixel below an opaque one gets 178.
      // Colour stays untouched, and as it is premultiplied, the added opacity shows as black.
      opacity = static_cast<std::uint8_t>(opacity + shadow * (255 - opacity) / 255);
    }
  }
}

int wholePixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

Bitmap rasterise(const std::vector<std::string>& lines, const TextStyle& style, Point size,
                 double wantedScale) {
  // Keeps the longer side of the page within the largest bitmap; a very long text is drawn coarser
  // instead of being cut.
  const double largestScale = bitmap::MAX_SIDE / std::max(size.x, size.y);
  const int pixelSize = wholePixels(style.size * std::min(wantedScale, largestScale));
  // Fonts are drawn at whole pixel sizes, so the scale is worked out again from the rounded one.
  // Size 12 at 1.3 is 15.6, drawn at 16, and the page must then use 1.333 to fit the letters.
  const double scale = pixelSize / style.size;

  Typeface& typeface = Typeface::named(style.font);
  std::vector<Bitmap> pictures;
  int width = wholePixels(size.x * scale);
  for (const std::string& line : lines) {
    // A drawn line can come out wider than its measured width, so the page widens to hold it. This
    // also keeps the indents from going negative.
    width = std::max(width, pictures.emplace_back(typeface.rasterise(line, pixelSize)).width);
  }

  Bitmap page(
      {std::min(width, bitmap::MAX_SIDE), std::min(wholePixels(size.y * scale), bitmap::MAX_SIDE)});
  // Kept as a fraction and cut only when stamping, so that rounding does not add up from line to
  // line.
  double top = 0;
  for (const Bitmap& picture : pictures) {
    stamp(picture, indentOf(style.align, width - picture.width), static_cast<int>(top), page);
    top += typeface.lineHeight(pixelSize);
  }
  if (style.isEmbossed) emboss(page, wholePixels(EMBOSS_DEPTH * scale));
  return page;
}

}  // namespace

Text::Text(std::string_view text, TextStyle style)
    : Shape(0, 0), text_(text), style_(std::move(style)) {
  layOutText();
}

Text::~Text() = default;

const std::string& Text::text() const { return text_; }

void Text::setText(std::string_view text) {
  // The same text keeps its picture, which spares callers that set it repeatedly.
  if (text == text_) return;
  text_ = text;
  layOutText();
}

void Text::layOutText() {
  const Typeface& typeface = Typeface::named(style_.font);
  lines_ = typeface.breakLines(printable(text_), style_.size, style_.wrapWidth);
  // With a wrap width the box has that full width even if each line is shorter, which gives the
  // alignment its room. Without one, the loop below finds the widest line.
  naturalSize_ = {style_.wrapWidth,
                  typeface.lineHeight(style_.size) * static_cast<double>(lines_.size())};
  if (style_.wrapWidth <= 0) {
    for (const std::string& line : lines_) {
      naturalSize_.x = std::max(naturalSize_.x, typeface.widthOf(line, style_.size));
    }
  }
  setSize(naturalSize_.x, naturalSize_.y);
  // `paintShape` compares only the scale, so a picture of the old text would go on being shown if
  // it were kept.
  raster_ = nullptr;
}

void Text::paintShape(render::Canvas& canvas, render::Brush& brush, const Affine& toCanvas) const {
  // Tested before the picture is made, so that text outside the canvas costs no drawing.
  if (text_.empty() || style_.size <= 0 || !canvas.shows(shapeBox(), toCanvas)) return;
  if (!raster_ || rasterScale_ != display::pixelScale()) {
    rasterScale_ = display::pixelScale();
    raster_ = makeRef<render::Texture>(rasterise(lines_, style_, naturalSize_, rasterScale_));
  }
  brush.material.texture = raster_.get();

  // Thin strokes blur when they straddle pixels, so the corner goes to the nearest whole one.
  const Bounds box = shapeBox();
  const Point corner = toCanvas.apply({box.xMin, box.yMin});
  Affine snapped = toCanvas;
  // Moves the whole mapping by the corner's rounding: a corner at 10.3 is shifted by -0.3.
  snapped.origin = snapped.origin + Point{std::round(corner.x), std::round(corner.y)} - corner;
  Shape::paintShape(canvas, brush, snapped);
}
