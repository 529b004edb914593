// Turns a manifest into the files that the game loads.
#pragma once

#include "builder/manifest.h"

namespace art {

// Writes every sheet with its description, and every loose picture, at each of their scales.
void writeAssets(const Manifest& manifest, const Path& assetsFolder);

}  // namespace art
