// The listeners through which the player, and the physics, reach the game.
#pragma once

#include "platform/physics/physics.h"

namespace game {

// A touch that no control took makes the character jump.
bool touch(const TouchEvent& event);
void onCollision(const physics::CollisionEvent& event);
bool onKeyEvent(const KeyEvent& event);

}  // namespace game
