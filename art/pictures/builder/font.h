// Bakes an installed typeface into a glyph font: one page image and its BMFont description.
#pragma once

#include "builder/manifest.h"

namespace art {

// Writes "data/<name>.fnt" and "images/<name>_0.png", at four pixels to the unit.
void writeFont(const Font& font, const Path& assetsFolder);

}  // namespace art
