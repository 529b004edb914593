// The small stars that flare up here and there, behind the world and behind the menus.
#pragma once

#include "platform/display/shapes.h"

// A twinkle of about that scale, not yet playing. Whenever its animation ends it starts again at a
// random point of the screen.
Ref<Sprite> newTwinkle(double scale);
