// Text drawn with glyph-sheet fonts, whatever the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/glyph_font.h"

// One text as a group of glyph pictures. It is placed, anchored and scaled like a single shape.
class GlyphString : public Group {
 public:
  // Starts empty. A text wider than a `maxWidth` above 0 is shrunk inside the group, whose own
  // scale stays its owner's.
  GlyphString(Ref<GlyphFont> font, Color color, std::optional<BlendMode> blendMode,
              double maxWidth = 0);

  const std::string& getText() const { return text_; }
  // A colour, when given, stays for later texts. Cheap enough to call every frame.
  void setText(std::string_view text, std::optional<Color> color = std::nullopt);

  const Ref<GlyphFont>& getFont() const { return font_; }

  std::optional<std::string> shownText() const override { return getText(); }

 protected:
  // Makes the children show the text.
  virtual void layOut() { layOutGlyphs(color_); }
  // Whether the same text would now be drawn another way.
  virtual bool isLayoutStale() const { return false; }

  void layOutGlyphs(Color tint);
  // The scale, at most 1, at which a text of that width fits.
  double fitScale(double width) const;
  Color color() const { return color_; }

 private:
  Ref<GlyphFont> font_;
  std::string text_;
  Color color_;
  BlendMode blendMode_;
  double maxWidth_;
};

namespace bmf {

// Throws `AssetError`.
Ref<GlyphFont> loadFont(std::string_view path, double extraAdvance, BlendMode blendMode);

Ref<GlyphString> newString(const Ref<GlyphFont>& font, std::string_view text, Color color = WHITE,
                           std::optional<BlendMode> blendMode = std::nullopt);

}  // namespace bmf
