// Brings what older versions of the game saved up to date.

#include <algorithm>
#include <array>

#include "gameplay/lifecycle/setup.h"
#include "shop/iap_list.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace game {
namespace {

// Before this catalogue version an upgrade had three levels; these are their equals among ten.
constexpr int TEN_UPGRADE_LEVELS_VERSION = 10;
constexpr std::array OLD_UPGRADE_LEVELS{0, 3, 7, 10};

// The oldest version had three objectives to a level; each is now a level of its own.
constexpr int OLD_OBJECTIVES_PER_LEVEL = 3;

void rescaleUpgradeLevels() {
  for (Product& row : iap_list::listOfProducts()) {
    if (row.upgrade && *row.upgrade < std::ssize(OLD_UPGRADE_LEVELS)) {
      row.upgrade = OLD_UPGRADE_LEVELS[static_cast<std::size_t>(*row.upgrade)];
    }
  }
}

// The level after the last one of the old level's three whose objective was met.
int frontierOfOldLevel(int oldLevel) {
  const int lastLevel = levelParams.levels.size();
  const int first = 1 + (oldLevel - 1) * OLD_OBJECTIVES_PER_LEVEL;
  int frontier = first;
  for (int level = first; level < first + OLD_OBJECTIVES_PER_LEVEL && level <= lastLevel; ++level) {
    if (gameObjectives[levelParams.levels[level].objective].isMet()) frontier = level + 1;
  }
  return std::min(frontier, lastLevel);
}

void convertThreeObjectiveProfile() {
  gameValues.levelUnlocked = gameValues.level = frontierOfOldLevel(gameValues.level);
  for (int level = 1; level < gameValues.level; ++level) {
    levelValues[level] = {.score = levelParams.levels[level].star_scores[0], .stars = 1};
  }
  gameValues.multiplier.reset();
  setScreen(MenuStatus::MainMenu);
}

// The level's objective has changed since the save, so the run was played for another one.
bool isRunUnresumable() {
  const bool isInRun = isPlaying() || gameValues.menuStatus == MenuStatus::IngameMenu;
  return isStoryMode() && isInRun &&
         gameObjectives[levelParams.selected().objective].state == ObjectiveState::Idle;
}

}  // namespace

void applySaveFixups() {
  if (isInMenu(MenuStatus::IngameFullStore)) setScreen(MenuStatus::IngameMenu);

  if (gameValues.store_dataVersion < TEN_UPGRADE_LEVELS_VERSION) rescaleUpgradeLevels();
  gameValues.store_dataVersion = iap_list::iap_list_version;

  if (gameValues.multiplier && gameValues.levelUnlocked == 1) {
    convertThreeObjectiveProfile();
  } else if (isRunUnresumable()) {
    setScreen(MenuStatus::MainMenu);
  }
}

}  // namespace game
