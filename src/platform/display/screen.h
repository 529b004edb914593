// The host's side of `display.h`: what the stage is shown on, and the end of the display's life.
#pragma once

#include "platform/display/node.h"

namespace display {

// The content area in units. Until it is set it is 320 by 568.
void setContentArea(double width, double height);

// Pixels per content unit. Chooses the variants of the pictures loaded from then on, and the
// resolution of texts, captures and offscreen frames. Until it is set it is 1.
void setPixelScale(double scale);
double pixelScale();

// A second root above the stage, for the system's dialogs: drawn last, touched first and left out
// of screen captures.
Ref<Group> overlay();

// Removes every node and cancels every tween and timer, which breaks the cycles that callbacks
// holding a `Ref` make. Call it before `runShutdownActions`.
void shutDown();

}  // namespace display
