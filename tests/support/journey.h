#pragma once

#include <gmock/gmock.h>

#include "core/text/localization.h"
#include "drive/game/autopilot.h"
#include "screens/menu.h"
#include "screens/panels/level_panel.h"
#include "state/game_values.h"
#include "support/game_fixture.h"
#include "world/level_definitions.h"
#include "world/player.h"

// The whole game, with the steps that most journeys through it share. All of them go by touches,
// apart from `launchAtLevel`, which hands the player a profile.
class Journey : public GameTest {
 protected:
  // Steps until that menu is up and takes input.
  [[nodiscard]] bool waitForMenu(MenuStatus screen) {
    return waitUntil([screen] { return isInMenu(screen) && menu::isMenuActive(); });
  }

  // Steps until a tap would make the character jump.
  [[nodiscard]] bool waitForPlay() {
    return waitUntil([] { return isPlaying() && game::isGameActive() && player->isStanding(); });
  }

  // Presses the control once it is at rest and the menus take input.
  void choose(const std::string& name) {
    ASSERT_TRUE(waitForControl(name))
        << "no '" << name << "' among " << testing::PrintToString(controls());
    ASSERT_TRUE(waitUntil(menu::isMenuActive)) << "the menus never opened for '" << name << "'";
    ASSERT_TRUE(driver->press(name)) << name;
  }

  // Whether the screen shows the first line of that translated text, up to any icon.
  static bool showsKey(const char* key) {
    const std::string text = getTranslation(key);
    return showsText(text.substr(0, std::min(text.find('\n'), text.find(" {"))));
  }

  // Launches into the main menu with a profile that has passed every level before this one, and
  // has seen this level's card and all the hints.
  void launchAtLevel(int level) {
    if (!driver) launch();
    game::resetProfile(level);
    gameValues.tutorialShow = level;
    gameValues.tutorialFlyAway = gameValues.tutorialTimeOut = 0;
    restart();
    ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  }

  // The first level for which the test holds. The game must have been launched.
  static int firstLevelWhere(const std::function<bool(const Level&)>& test) {
    const auto found = std::ranges::find_if(levelParams.levels, test);
    EXPECT_NE(found, levelParams.levels.end()) << "the campaign has no such level";
    return static_cast<int>(found - levelParams.levels.begin()) + 1;
  }

  // From the main menu.
  void openMap() {
    choose("play");
    ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
  }

  // From the map, with that level's planet in view, until a tap would jump.
  void startLevel(int level) { startRun("level." + std::to_string(level)); }

  void startRun(const std::string& mapControl) {
    choose(mapControl);
    choose("play");
    ASSERT_TRUE(waitForPlay());
  }

  // From nothing to a run of that level that takes a jump.
  void launchIntoLevel(int level) {
    launchAtLevel(level);
    openMap();
    startLevel(level);
  }

  // Lets the autopilot play until the condition holds. False when the run ended first.
  [[nodiscard]] bool playUntil(const std::function<bool()>& condition) {
    return drive::Autopilot(*driver).playUntil(condition);
  }

  // Plays until the character stands on a planet with that many hops made.
  [[nodiscard]] bool playHops(int hops) {
    return playUntil([hops] { return gameValues.hops >= hops && player->isStanding(); });
  }

  // Jumps into the void. What follows the death is left to the caller.
  void flyAway() {
    drive::Autopilot(*driver, {.aim = drive::Aim::FlyAway}).play();
    ASSERT_FALSE(isPlaying());
  }
};
