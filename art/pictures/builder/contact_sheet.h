// Lays a manifest's pictures out for review, named, over the night sky.
#pragma once

#include "builder/manifest.h"

namespace art {

// Shows the pictures whose names match the regular expression `filter`, at `scale` pixels a unit.
void writeContactSheet(const Manifest& manifest, const Path& file, int scale,
                       const std::string& filter);

}  // namespace art
