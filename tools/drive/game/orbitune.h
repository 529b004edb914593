// Orbitune as the driver sees it.
#pragma once

#include "drive/driver.h"

namespace drive {

// The game, with the commands that look inside it.
DrivenGame orbitune();

}  // namespace drive
