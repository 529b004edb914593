// The painters of the sky, the planets, the collectibles and the effects.
#pragma once

#include "builder/canvas.h"

namespace art::world {

Painters bonusPainters();
Painters effectPainters();
Painters glowPainters();
Painters planetPainters();
Painters skyPainters();

}  // namespace art::world
