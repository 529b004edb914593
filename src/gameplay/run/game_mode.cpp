// The story and the endless mode differ in their tuning and their planet generator.

#include "core/config.h"
#include "gameplay/game.h"
#include "gameplay/run/run.h"
#include "world/level_definitions.h"

namespace game {
namespace {

// Copies the tuning of the chosen mode into gameParams, and from then on sends each request for a
// planet to that mode's generator. The mode therefore has to be set before a run resets its values
// and builds its world.
constexpr double PAID_DIAMOND_PERCENTAGE = 0.75;
constexpr std::array<double, STAR_COUNT> PAID_STAR_DIAMONDS{100, 200, 300};

}  // namespace

void setGameMode(GameMode mode) {
  gameValues.gameMode = mode;

  const ModeDefaults& defaults = isStoryMode() ? storyDefaults : infinityDefaults;
  // Defaults without a timerAdd of their own take the selected level's, so the level is chosen
  // before the mode.
  gameParams.timerAdd = defaults.timerAdd.value_or(levelParams.selected().timerAdd);
  gameParams.timerAcc = defaults.timerAcc;
  gameParams.distanceMax = defaults.distanceMax;
  gameParams.diamondPercentage = defaults.diamondPercentage;
  gameParams.diamondDistanceMax = defaults.diamondDistanceMax;

  // Comes after the copying above, which would otherwise overwrite the percentage.
  if (isPaidVersion) {
    gameParams.diamondPercentage = PAID_DIAMOND_PERCENTAGE;
    gameParams.starDiamonds = PAID_STAR_DIAMONDS;
  }
}

void generatePlanet(generator::Parts parts) {
  if (isStoryMode()) {
    generator::generatePlanetStory(parts);
  } else {
    generator::generatePlanetInfinity(parts);
  }
}

}  // namespace game
