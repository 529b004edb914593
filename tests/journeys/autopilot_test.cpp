// The autopilot itself, on which the other journeys and the tuning of the levels rest.
#include <set>

#include "support/journey.h"

namespace {

using drive::Aim;
using drive::Autopilot;

// Lets the autopilot play levels picked by their hazards and checks that it finds the death or
// detour it is told to aim for, that its play can be repeated and that its command keeps to its
// limits. The fixture launches the game, searches the levels with a test built on this function
// and enters the first that fits. The autopilot then drives the shared game frame by frame, and
// the results are read from the global player and game values.
bool holds(const std::vector<PlanetKind>& kinds, Behaviour behaviour) {
  return std::ranges::count(kinds, behaviour, &PlanetKind::behaviour) > 0;
}

class AutopilotTest : public Journey {
 protected:
  void launchIntoLevelWhere(const std::function<bool(const Level&)>& test) {
    launch();
    launchIntoLevel(firstLevelWhere(test));
  }

  void launchAmong(Behaviour gravitron) {
    launchIntoLevelWhere([gravitron](const Level& level) {
      return level.gravitron_pct > 0 && holds(level.grav_kind, gravitron);
    });
  }
};

TEST_F(AutopilotTest, ItAndALookAtTheStateNeedNotWaitForTheStartUp) {
  start();
  run("state");
  ASSERT_FALSE(game::isStartupFinished());
  run("autoplay 600");
  EXPECT_TRUE(isInMenu(MenuStatus::MainMenu) && menu::isMenuActive());
}

TEST_F(AutopilotTest, ItsTapsAloneGiveTheSameGame) {
  const auto hasHazards = [](const Level& level) {
    return level.gravitron_pct > 0 && level.moving_pct > 0 &&
           !holds(level.planet_kind, Behaviour::ForceOut);
  };
  const host::LaunchOptions firstOptions = options;
  launchIntoLevelWhere(hasHazards);
  std::set<std::int64_t> tapFrames;
  bool wasStanding = true;
  Autopilot(*driver, {.errorMs = 20}).playUntil([&] {
    // The exchange yields the state of the frame before and stores the present one, so this holds
    // on the frame in which standing turns into flying. The tap belongs to the frame before.
    if (std::exchange(wasStanding, player->isStanding()) && player->isFlying()) {
      tapFrames.insert(host::frameNumber() - 1);
    }
    return gameValues.hops >= 12;
  });
  ASSERT_GT(tapFrames.size(), 5U);
  const std::int64_t lastFrame = host::frameNumber();
  const Json played = run("state");

  kill();
  const TemporaryFolder otherDataDir;
  options = firstOptions;
  // An empty data folder keeps the first game's save out of the replay. The game has to be killed
  // before the folder goes out of scope.
  options.dataDir = otherDataDir.path();
  launchIntoLevelWhere(hasHazards);
  while (host::frameNumber() < lastFrame) {
    tapFrames.contains(host::frameNumber()) ? tap({160, 240}) : step();
  }
  EXPECT_EQ(Json::diff(played, run("state")), Json::array());
  kill();
}

TEST_F(AutopilotTest, FindsASunWhenToldTo) {
  launchAmong(Behaviour::Sun);
  Autopilot(*driver, {.aim = Aim::Sun}).play();
  EXPECT_EQ(gameValues.deathCause, DeathCause::Sun);
}

TEST_F(AutopilotTest, FindsABlackHoleWhenToldToAndPlaysOnBehindIt) {
  launchAmong(Behaviour::BlackHole);
  ASSERT_TRUE(Autopilot(*driver, {.aim = Aim::BlackHole}).playUntil([] {
    return player->collisionStart == Motion::Swallowed;
  }));
  EXPECT_TRUE(playHops(static_cast<int>(gameValues.hops) + 3));
}

TEST_F(AutopilotTest, TheCommandPlaysInSlicesAndStopsWhenTheRunEnds) {
  launchIntoLevel(1);
  // Refused are a missing number of frames, a negative error and one argument too many.
  for (const char* line : {"autoplay", "autoplay 10 -1", "autoplay 10 40 40"}) {
    EXPECT_EQ(driver->execute(line)["ok"], false) << line;
  }
  for (int slice = 0; slice < 150; ++slice) ASSERT_EQ(run("autoplay 4 20")["frames"], 4);
  EXPECT_GE(gameValues.hops, 2);

  // With timing this poor it misses long before the clock runs out.
  EXPECT_LT(run("autoplay 100000 400")["frames"], 100000);
  EXPECT_EQ(gameValues.deathCause, DeathCause::FlyAway);
  ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  EXPECT_EQ(run("autoplay 100")["frames"], 0);
}

}  // namespace
