#pragma once

#include "monkey/session.h"

namespace monkey {

// Finds its way, by patient and ordinary touches, from wherever the game is to a run that takes a
// jump. It has no back key and never restarts. Throws `Failure` when the player would be stuck.
void findWayToJump(Session& session);

}  // namespace monkey
