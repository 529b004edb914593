// Bakes an installed typeface into a glyph font: one page image and its BMFont description.
#pragma once

#include "builder/manifest.h"

namespace art {

inline constexpr int FONT_PIXELS_PER_UNIT = 4;

struct BakedFont {
  Bitmap page;              // At `FONT_PIXELS_PER_UNIT`.
  std::string description;  // BMFont's text format.
};

// Throws when the face is not installed or lacks a letter, or a glyph does not fit the line.
BakedFont bakeFont(const Font& font);
// The page's file name, inside "images/".
std::string pageFile(const Font& font);
// Writes "data/<name>.fnt" and "images/<name>_0.png".
void writeFont(const Font& font, const Path& assetsFolder);

}  // namespace art
