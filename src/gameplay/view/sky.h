// The sky behind the world: two layers of nebula that drift by themselves, fixed to the screen, and
// two layers of stars that follow the camera at a distance.
#pragma once

#include "platform/display/node.h"

namespace sky {

enum class Layer { Near, Far };

// Builds the nebula, and the stars faded out.
void build();

// Holds both star layers; it goes into the camera.
const Ref<Group>& background();
Ref<Group> stars(Layer layer);

// Shows as many layers as the chosen graphics detail allows.
void setGfxDetails();
void tintNebula(Color color);
// Hides the stars and the lower nebula, or shows them again.
void setVisible(bool isVisible);

// One frame each.
void driftNebula();
void keepTwinklesUpright(Layer layer);

// Moves the star tiles so that they cover the screen again, after the camera has travelled.
void retile();

// Stop and restart the twinkling.
void starry_suspend();
void starry_resume();

}  // namespace sky
