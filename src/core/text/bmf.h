// Text drawn with glyph-sheet fonts, whatever the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/shapes.h"

// A font whose letters are pictures on one page, described by a file in the BMFont text format.
class GlyphFont : public RefCounted {};

// One text as a group of glyph pictures. It is placed, anchored and scaled like a single shape.
class GlyphString : public Group {
 public:
  const std::string& getText() const;
  // A colour, when given, stays for later texts.
  void setText(std::string_view text, std::optional<Color> color = std::nullopt);

  const Ref<GlyphFont>& getFont() const;
  void setFont(Ref<GlyphFont> font);

  std::optional<std::string> shownText() const override { return getText(); }
};

namespace bmf {

// Throws `AssetError`.
Ref<GlyphFont> loadFont(std::string_view path, double extraAdvance, BlendMode blendMode);

Ref<GlyphString> newString(const Ref<GlyphFont>& font, std::string_view text, Color color = WHITE,
                           std::optional<BlendMode> blendMode = std::nullopt);

}  // namespace bmf
