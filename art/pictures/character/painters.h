// The painters of the character's sheets and shop icons. They take each part's box and the figure's
// pose from the skeleton that the game loads, so that pictures and bones cannot drift apart.
#pragma once

#include "builder/canvas.h"

namespace art::character {

Painters painters();

}  // namespace art::character
