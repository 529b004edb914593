// Starting the game, and starting it again on whatever it saved.
#include <fmt/format.h>

#include "app/app.h"
#include "core/config.h"
#include "core/save/save_files.h"
#include "core/startup.h"
#include "platform/storage/files.h"
#include "shop/iap_list.h"
#include "support/journey.h"
#include "world/scene.h"
#include "world/sim.h"

namespace {

using drive::Aim;

// Plays a run while saving and restoring at each frame, then relaunches on the records gathered.
// `playThroughEverything` fills `moments` and `expectEveryMomentGoesOn` reads them, so the order
// of the two calls matters: on an empty map the second passes without testing anything.
class RelaunchTest : public Journey {
 protected:
  static constexpr int LONGEST_STRETCH = 10'000;  // Frames.

  void relaunchWith(const Json& record) {
    ASSERT_TRUE(serialization::writeSave(record));
    kill();
    launch();
  }

  // What lies in the middle of the present jump, if anything.
  static const Planet* inTheWay() {
    // A jump leads from `planet_id` to `planet_id_next`. From planet 3 to 4 nothing lies between
    // and the result is null; from 3 to 5 it is planet 4.
    const Planet& planet = player->currentPlanet();
    const int next = planet.planet_id + 1;
    return planet.planet_id_next == next ? nullptr : planetGroup->at(next);
  }

  static bool isOnMiddlePlanet() {
    // A middle planet is known by sharing its `state` with the planet that follows it. That planet
    // is looked up only while the character stands, and has to exist then.
    const Planet& planet = player->currentPlanet();
    return player->isStanding() && planet.state == planetGroup->at(planet.planet_id + 1)->state;
  }

  static std::vector<std::string> situation() {
    // Traits are recorded one by one, not as a combination, so the number of relaunches grows with
    // the sum of their values and not with the product.
    return {fmt::format("on a middle planet {}", isOnMiddlePlanet()),
            fmt::format("before {}", inTheWay() ? toText(inTheWay()->behaviour) : "nothing"),
            fmt::format("dropping {}", gameValues.hops < 0),
            fmt::format("searching {}", simClass::isSimActive()),
            fmt::format("saving {}", gameValues.saving),
            fmt::format("comet {}", static_cast<int>(gameValues.cometState))};
  }

  // Saves and restores at every frame of the play, and keeps the first save of each situation.
  void playSavingEveryFrame(Aim aim, const std::function<bool()>& isDone) {
    const auto saveAndAsk = [&] {
      // Neither the clock nor bad luck may end the run.
      gameValues.timer = gameParams.timerMax;
      // A larger value is left alone. The stretches that wait for SAVING_IN_USE depend on this,
      // since their condition is asked after this line.
      gameValues.saving = std::max(gameValues.saving, SAVING_ARMED);

      const Json record = app::buildSaveRecord();
      // Play goes on from the restored state, so whatever a record loses is carried into the
      // following frames and can stop the run.
      app::restoreSaveRecord(record);
      EXPECT_TRUE(isPlaying()) << record["planetSaveTable"] << record["player_values"];
      const int motion = static_cast<int>(player->collisionStart);
      for (const std::string& trait : situation()) {
        // `try_emplace` ignores a key that is already there, so the earliest record stays. "saving
        // 1, in motion 0" and "saving 1, in motion 2" are two moments.
        moments.try_emplace(fmt::format("{}, in motion {}", trait, motion), record);
      }
      return isDone();
    };
    // A failed expectation does not end `playThroughEverything`, so after one the later stretches
    // return here at once instead of each running to its limit.
    if (HasFailure()) return;
    EXPECT_TRUE(drive::Autopilot(*driver, {.aim = aim}).playUntil(saveAndAsk, LONGEST_STRETCH));
  }

  // From the drop onto the home planet, over a middle planet and a sun, through a black hole, out
  // of sight to be brought back by the saving star, and on after a reborn.
  void playThroughEverything(Generation& generation) {
    ASSERT_TRUE(waitUntil(isPlaying));
    generation.comet_pct = generation.gravitron_pct = gameParams.secondPlanetPct = 1;
    playSavingEveryFrame(Aim::Score, [] {
      // This condition also acts: in free flight it turns the character to the middle planet,
      // which the autopilot's own aim need not reach.
      if (player->collisionStart == Motion::FreeFlight && inTheWay() &&
          !inTheWay()->isGravitron()) {
        playerClass::steerTowards(inTheWay()->planet_id);
      }
      return isOnMiddlePlanet();
    });

    gameParams.secondPlanetPct = 0;
    generation.grav_kind = {{Behaviour::Sun, {PlanetSkin::Sun}}};
    playSavingEveryFrame(Aim::Sun, [] {
      return gameValues.saving == SAVING_IN_USE && inTheWay() && inTheWay()->isGravitron();
    });

    generation.grav_kind = {{Behaviour::BlackHole, {PlanetSkin::BlackHole}}};
    playSavingEveryFrame(Aim::BlackHole,
                         [] { return player->collisionStart == Motion::Swallowed; });

    generation.gravitron_pct = 0;
    generation.moving_pct = 1;
    playSavingEveryFrame(Aim::Score, [] { return player->currentPlanet().moving; });
    playSavingEveryFrame(Aim::FlyAway, [] { return gameValues.saving == SAVING_IN_USE; });
    playSavingEveryFrame(Aim::Score, [] { return player->isStanding(); });

    // `saveAndAsk` has armed the saving at each frame. It is cleared so that this flight ends at
    // the screen with "reborn", and one reborn is put in stock for it.
    gameValues.saving = 0;
    iap_list::product(productKey::REBORN).bought = 1;
    flyAway();
    choose("reborn");
    ASSERT_TRUE(waitUntil(isPlaying));
    // `hops` is copied when the lambda is made, after the reborn. If it is 6 then, the stretch
    // ends at 7.
    playSavingEveryFrame(Aim::Score, [hops = gameValues.hops] { return gameValues.hops > hops; });
  }

  void expectEveryMomentGoesOn() {
    for (const auto& [moment, record] : moments) {
      SCOPED_TRACE(moment);
      relaunchWith(record);
      ASSERT_TRUE(waitForMenu(MenuStatus::IngameMenu));
      EXPECT_EQ(gameValues.hops, record["gameValues"]["hops"]);
      choose("resume");
      expectAJumpIsTaken();
    }
  }

  void expectAJumpIsTaken() {
    ASSERT_TRUE(waitForPlay());
    tap({CONTENT_WIDTH / 2, CONTENT_HEIGHT / 2});
    EXPECT_TRUE(player->isFlying());
  }

  // Looks at the profile as a player would find it.
  static Json profile() {
    const Json record = app::buildSaveRecord();
    // Diamonds still to be added are counted in, so the split does not matter: 1200 held and 34.5
    // to add equal 1234.5 held.
    return {gameValues.diamonds + gameValues.diamondsToAdd,
            gameValues.levelUnlocked,
            gameValues.player_skin,
            record["levelValues"],
            record["optionValues"],
            record["highScoresInfinity"],
            record["listOfProductsTable"]};
  }

  std::map<std::string, Json> moments;  // Saved records, by what was going on.
};

TEST_F(RelaunchTest, StartsThroughItsSplashOnEveryPlatformAndInEveryEdition) {
  using enum host::Platform;
  for (const host::Platform platform : {Android, Ios, Simulator}) {
    for (const auto& [isPaid, asksDebug] :
         {std::pair(true, false), {true, true}, {false, false}, {false, true}}) {
      SCOPED_TRACE(fmt::format("platform {}, paid {}, debug {}", static_cast<int>(platform), isPaid,
                               asksDebug));
      options.platform = platform;
      options.isPaid = isPaid;
      options.isDebug = asksDebug;
      // Capturing starts before `start()` to cover the whole start-up. The EXPECT calls up to
      // `GetCapturedStderr` let a failing round go on, so its capture is closed before the next
      // one opens.
      testing::internal::CaptureStderr();
      start();
      EXPECT_TRUE(G_startup->isVisible());
      EXPECT_TRUE(waitUntil([] { return !G_startup->isVisible(); }, 2000));
      EXPECT_TRUE(waitForMenu(MenuStatus::MainMenu));
      EXPECT_TRUE(hasControl("play"));
      const std::string log = testing::internal::GetCapturedStderr();

      EXPECT_EQ(isPaidVersion, isPaid);
      // Of the twelve rounds four must leave the log empty: the two without debug on Android and
      // the two on iOS. The Simulator writes to it in each of its rounds.
      EXPECT_EQ(log.empty(), !asksDebug && platform != Simulator) << log;
      EXPECT_THAT(log, testing::Not(testing::HasSubstr(deployment().saveKey)));
    }
  }
}

TEST_F(RelaunchTest, AStoryRunSavedAtAnyFrameGoesOn) {
  launch();
  launchAtLevel(firstLevelWhere([](const Level& level) { return level.gravitron_pct > 0; }));
  openMap();
  choose("level." + std::to_string(gameValues.level));
  choose("play");
  playThroughEverything(levelParams.levels[gameValues.level]);
  expectEveryMomentGoesOn();
}

TEST_F(RelaunchTest, AnEndlessRunSavedAtAnyFrameGoesOn) {
  launch();
  launchAtLevel(levelParams.sectors[1].end_level);  // Where the map shows the way in.
  openMap();
  choose("infinity");
  choose("play");
  playThroughEverything(levelParams.infinity);
  expectEveryMomentGoesOn();
}

TEST_F(RelaunchTest, ASaveOnAnyScreenKeepsTheProfileAndLeadsBackToPlay) {
  launch();
  const int level =
      firstLevelWhere([](const Level& l) { return l.tutorial == TutorialKind::Comet; });
  launchAtLevel(level);
  // At 0 the level's tutorial is still to come, as the "play" step below expects. The relaunches
  // set it to `level` so that a start leads straight to play.
  gameValues.tutorialShow = 0;
  gameValues.diamonds = 1234.5;
  optionValues.music_on = 0;
  iap_list::product(productKey::MAGNET_TIME_UPGRADE).upgrade = 4;

  // One save as each screen begins to come, and one once it is up.
  std::vector<std::pair<Json, Json>> saves;
  const auto reach = [&](MenuStatus screen) {
    ASSERT_TRUE(waitUntil([screen] { return gameValues.menuStatus == screen; }))
        << toText(screen) << testing::PrintToString(controls());
    saves.emplace_back(app::buildSaveRecord(), profile());
    wait(1200);
    saves.emplace_back(app::buildSaveRecord(), profile());
  };
  const auto back = [&](MenuStatus screen) {
    run("key back");
    reach(screen);
  };
  const auto open = [&](const std::string& control, MenuStatus screen) {
    choose(control);
    reach(screen);
  };
  using enum MenuStatus;
  open("options", OptionsMenu);
  back(MainMenu);
  open("play", MapMenu);
  open("wallet", MenuFullStore);
  back(MapMenu);
  open("level." + std::to_string(level), MapMenu);
  open("play", Tutorial);
  open("resume", Playing);
  ASSERT_TRUE(playHops(2));
  open("options", IngameMenu);
  back(Playing);
  open("wallet", IngameFullStore);
  back(Playing);
  flyAway();
  reach(IngameDead);
  reach(DeadMenu);

  for (const auto& [record, expectedProfile] : saves) {
    // Read from the record, since after the relaunch the live `menuStatus` no longer tells where
    // the save was made.
    const MenuStatus screen =
        *fromText<MenuStatus>(record["gameValues"]["menuStatus"].get<std::string>());
    SCOPED_TRACE(toText(screen));
    relaunchWith(record);
    EXPECT_EQ(profile(), expectedProfile);
    // These four belong to a run that still goes on. IngameDead and DeadMenu come after the death,
    // so they need a new start like the menus outside a run.
    if (screen == Playing || screen == Tutorial || screen == IngameMenu ||
        screen == IngameFullStore) {
      choose("resume");
    } else {
      gameValues.tutorialShow = level;
      openMap();
      startLevel(level);
    }
    expectAJumpIsTaken();
  }
}

}  // namespace
