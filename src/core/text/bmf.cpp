/*
 * Shows a text as one sprite per glyph of a bitmap font, shrunk to a maximum width when one is
 * set. setText ignores a call that changes nothing; otherwise it stores text and colour and lays
 * the string out again. Sprites are added or removed only when the number of glyphs changes.
 */
#include "core/text/bmf.h"

#include <algorithm>

namespace {

double widthOf(const std::vector<GlyphFont::PlacedGlyph>& glyphs) {
  if (glyphs.empty()) return 0;
  // Measured between the outermost box edges, since the first glyph need not start at 0.
  double left = glyphs.front().box.xMin;
  double right = left;
  for (const auto& glyph : glyphs) {
    left = std::min(left, glyph.box.xMin);
    right = std::max(right, glyph.box.xMax);
  }
  return right - left;
}

}  // namespace

GlyphString::GlyphString(Ref<GlyphFont> font, Color color, std::optional<BlendMode> blendMode,
                         double maxWidth)
    : font_(std::move(font)),
      color_(color),
      blendMode_(blendMode.value_or(font_->blendMode())),
      maxWidth_(maxWidth) {
  anchorChildren = true;
}

void GlyphString::setText(std::string_view text, std::optional<Color> color) {
  if (text == text_ && color.value_or(color_) == color_ && !isLayoutStale()) return;
  text_ = text;
  color_ = color.value_or(color_);
  // A removed string remembers its new text and colour but builds no sprites.
  if (!isRemoved()) layOut();
}

// The sprites of the text before are used again, so a running score makes no new nodes.
void GlyphString::layOutGlyphs(Color tint) {
  const auto glyphs = font_->layOut(text_);
  const int count = static_cast<int>(glyphs.size());
  while (numChildren() > count) child(numChildren())->removeSelf();
  while (numChildren() < count) insert(makeRef<Sprite>(font_->sheet(), GlyphFont::ALL_GLYPHS));

  const double fit = fitScale(widthOf(glyphs));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // The cast relies on all children being sprites, so nothing else may be inserted into this
    // group.
    auto& sprite = static_cast<Sprite&>(*children()[i]);
    sprite.setFrame(glyphs[i].frame);
    sprite.setAnchor(0, 0);
    // Position and scale take the same factor, so the gaps shrink along with the glyphs.
    sprite.setPosition(Point{glyphs[i].box.xMin, glyphs[i].box.yMin} * fit);
    sprite.setScale(GlyphFont::PAGE_SCALE * fit);
    sprite.fillColor = tint;
    sprite.blendMode = blendMode_;
  }
}

double GlyphString::fitScale(double width) const {
  // A width of 300 with a maximum of 200 gives 2/3. Narrower text is never enlarged, and a maximum
  // of 0 means no limit.
  return maxWidth_ > 0 && width > maxWidth_ ? maxWidth_ / width : 1;
}

namespace bmf {

Ref<GlyphFont> loadFont(std::string_view path, double extraAdvance, BlendMode blendMode) {
  return makeRef<GlyphFont>(path, extraAdvance, blendMode);
}

Ref<GlyphString> newString(const Ref<GlyphFont>& font, std::string_view text, Color color,
                           std::optional<BlendMode> blendMode) {
  auto string = makeRef<GlyphString>(font, color, blendMode);
  string->setText(text);
  return string;
}

}  // namespace bmf
