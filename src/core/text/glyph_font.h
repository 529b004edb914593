#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/display/shapes.h"

// A font whose letters are pictures on one page, described by a file in the BMFont text format.
// Its measures are content units.
class GlyphFont : public RefCounted {
 public:
  // Pages are baked at four times the size they are drawn at, to stay sharp on any screen.
  static constexpr double PAGE_SCALE = 0.25;
  // The sequence of `sheet` that holds every glyph, so that one sprite can show any of them.
  static constexpr char ALL_GLYPHS[] = "glyphs";

  struct PlacedGlyph {
    int frame = 0;
    Bounds box;
  };

  // Throws `AssetError`.
  GlyphFont(std::string_view path, double extraAdvance, BlendMode blendMode);

  const Ref<ImageSheet>& sheet() const { return sheet_; }
  BlendMode blendMode() const { return blendMode_; }
  double lineHeight() const { return lineHeight_; }

  // Where the pictures of a UTF-8 text go; the first baseline starts at the origin. A character
  // that the font lacks takes no room.
  std::vector<PlacedGlyph> layOut(std::string_view text) const;

 private:
  struct Glyph {
    int frame = 0;  // 0 for a glyph that only moves the pen.
    Point offset;
    Point size;
    double xadvance = 0;
  };

  class Record;

  void addGlyph(const Record& record, double extraAdvance, std::vector<SheetFrame>& frames);
  double kerning(char32_t first, char32_t second) const;

  Ref<ImageSheet> sheet_;
  BlendMode blendMode_;
  double lineHeight_ = 0;
  double base_ = 0;
  std::map<char32_t, Glyph> chars_;
  std::map<std::pair<char32_t, char32_t>, double> kernings_;
};
