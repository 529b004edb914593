// The part of the camera that only the gameplay controller uses; the rest is in game.h.
#pragma once

namespace game {

// Stops the camera where it is.
void cancelAllTransitions();

}  // namespace game
