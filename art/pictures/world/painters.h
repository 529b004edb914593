// The painters of the sky, the planets, the collectibles and the effects.
#pragma once

#include "builder/canvas.h"

namespace art::world {

Painters glowPainters();

}  // namespace art::world
