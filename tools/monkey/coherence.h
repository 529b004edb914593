// What must hold for the screen whatever the player touches.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "state/game_values.h"

namespace monkey {

// Watches one launch of the game. Screens overlap while one gives way to the next, so something
// out of place is a fault only once it has outlasted every animation.
class Coherence {
 public:
  // The first rule that is broken, in words.
  std::optional<std::string> check();

 private:
  bool hasRunAdvancedBehindMenu();

  std::map<std::string, std::int64_t> oddSinceFrame_;
  std::optional<MenuStatus> menu_;
  double runTime_ = 0;
};

}  // namespace monkey
