#include "drive/game/menu_route.h"

#include <fmt/format.h>

#include "platform/display/display.h"
#include "screens/menu.h"
#include "state/game_values.h"

namespace drive {
namespace {

constexpr int FRAMES_BETWEEN_TOUCHES = 20;
constexpr int MOST_TOUCHES = 200;

bool touchUntil(Driver& driver, const std::function<bool()>& isThere, const Action& touch) {
  for (int frame = 0; frame < MOST_TOUCHES * FRAMES_BETWEEN_TOUCHES; ++frame) {
    if (isThere()) return true;
    if (frame % FRAMES_BETWEEN_TOUCHES == 0) touch();
    if (!isThere()) driver.frames(1);
  }
  return false;
}

// Puts a hint away, and declines the reborn offer.
void tapBesideEverything(Driver& driver) {
  driver.tap({display::contentWidth() / 2, display::contentHeight() / 4});
}

// The controls that lead towards the level from the present screen, the best first.
std::vector<std::string> controlsTowards(int level) {
  const bool isSelected = isStoryMode() && gameValues.levelSelected == level;
  if (isInMenu(MenuStatus::MainMenu)) return {"play"};
  if (isInMenu(MenuStatus::DeadMenu)) return {"next", isSelected ? "retry" : "map"};
  return {isSelected ? "play" : "close", fmt::format("level.{}", level)};
}

}  // namespace

bool enterLevel(Driver& driver, int level) {
  const auto pressOn = [&] {
    if (driver.press("native.1")) return;  // The game asks for a rating: not now.
    if (!menu::isMenuActive()) return;
    for (const std::string& name : controlsTowards(level)) {
      if (driver.press(name)) return;
    }
  };
  return touchUntil(driver, isPlaying, pressOn) && gameValues.levelSelected == level;
}

bool reachResults(Driver& driver) {
  return touchUntil(
      driver, [] { return isInMenu(MenuStatus::DeadMenu); }, [&] { tapBesideEverything(driver); });
}

}  // namespace drive
