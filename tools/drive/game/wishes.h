// What the autopilot wants from a jump, as worths in score units. Left alone it plays for score; an
// open objective, or a test, makes some things worth much more or much less.
#pragma once

#include <array>
#include <functional>

#include "drive/game/forecast.h"

namespace drive {

// What it plays for. With any aim but the first two it hops on until that thing is in reach.
enum class Aim { Objective, Score, FlyAway, Sun, BlackHole, Comet };

struct Wishes {
  static constexpr double DEATH = -200;

  // In the order of `BonusKind`.
  std::array<double, ENUM_TEXTS<BonusKind>.size()> bonus{1, 1, 3, 4, 4};
  // Touching any number of these kinds spoils the objective.
  std::vector<BonusKind> shunned;
  double chain = 0;
  double cleanup = 0;
  double comet = 10;
  double middlePlanet = 1;
  std::function<bool(const Planet&)> isSought = [](const Planet&) { return false; };

  double flyAway = DEATH;
  double sun = DEATH;
  double blackHole = DEATH / 4;

  double waitingFrame = -0.06;
  double flyingFrame = -0.06;
  bool waitsForComets = false;

  double& of(BonusKind kind) { return bonus[static_cast<std::size_t>(kind)]; }
  double of(BonusKind kind) const { return bonus[static_cast<std::size_t>(kind)]; }
};

// For the jump from the planet that the character stands on.
Wishes wishesFor(Aim aim);

double worthOf(const Flight& flight, const Wishes& wishes);

}  // namespace drive
