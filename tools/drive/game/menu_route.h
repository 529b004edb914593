// The way through the menus between two runs, by touches.
#pragma once

#include "drive/driver.h"

namespace drive {

// From the main menu, the map or the end of a run into a new run of an unlocked story level. False
// when the way was blocked.
[[nodiscard]] bool enterLevel(Driver& driver, int level);

// From a death to the results screen, declining a reborn. False when it never came.
[[nodiscard]] bool reachResults(Driver& driver);

}  // namespace drive
