// The last step of every effect and tune, and the gate that keeps a faulty one out of the game.
#pragma once

#include <optional>

#include "audio.h"

namespace sound {

// Trims the mix and, given a loop length, folds it into a loop. Throws if the result would click
// at either end, sits off centre or peaks too high.
Audio master(Audio mix, std::optional<double> loopLength);

}  // namespace sound
