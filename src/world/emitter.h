// Short-lived particles made of one picture and a tween. Each call makes one, which removes itself.
#pragma once

#include "platform/base/geometry.h"

namespace emitter {

// A puff of dust near a point of the world.
void emitSmoke(Point position);
// A dark glow that rises from the bottom of the screen; `strength` runs from 0 to 1.
void emitEmptiness(double strength);
// A pale glow that rises from the menu's bottom band, while that is shown.
void emitMenuBackground();

}  // namespace emitter
