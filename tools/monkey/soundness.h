// What must hold for the player's profile whatever they touch.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace monkey {

// Watches one profile over time. What the player has earned can only ever grow.
class Soundness {
 public:
  // Takes the profile as it is now as the starting point.
  Soundness();

  // The first rule that is broken, in words.
  std::optional<std::string> check();

 private:
  struct Holding {
    std::string name;
    double amount = 0;
  };

  static std::vector<Holding> holdings();

  std::vector<Holding> before_;
};

}  // namespace monkey
