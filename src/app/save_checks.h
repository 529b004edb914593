// What stands between a loaded file and the game. Reading has given every field a value of its
// type; these see to it that the values also make sense.
#pragma once

#include "state/saved_run.h"

namespace app {

// Levels, stars, counts, options and the top tens.
void bringProfileIntoRange();
// Needs the catalogue's saved state to have been applied.
void replaceUnknownWornItems();

bool isUsable(const SavedBackground& background);
bool isUsable(const SavedCamera& camera);

// Whether the run in the save tables is one that play could have left behind.
bool isSavedRunPossible();

}  // namespace app
