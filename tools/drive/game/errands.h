// What the autopilot does with the game's controls: it puts a tutorial card away and, only when the
// objective asks for it, shops or takes a reborn.
#pragma once

#include "drive/driver.h"
#include "state/game_objectives.h"

namespace drive::errands {

// The story level's objective while it is still to be met, else null.
const Objective* openObjective();

// The objective is to be reborn, and there is a reborn in stock or the diamonds for one.
bool wantsReborn();
// The objective needs something from the store that can be afforded.
bool wantsToShop();

// Makes the next touch of the errand at hand, which takes at least one step. False when there is
// nothing to touch just now.
bool touchNextControl(Driver& driver);

}  // namespace drive::errands
