// What changes the profile: saves of older versions, the settling of a run, and the items.
#include "app/app.h"
#include "core/save/save_files.h"
#include "gameplay/items.h"
#include "gameplay/rules.h"
#include "gameplay/sound.h"
#include "shop/iap_list.h"
#include "state/records.h"
#include "support/journey.h"
#include "world/player.h"

namespace {

using testing::ElementsAre;

// Checks what the game's stored records hold after a load, a reset, a finished run or an item
// effect. The tests write straight to the global game values, level results and shop rows, let the
// game act on them and read the same globals back. Where loading matters, relaunchWith() patches
// the live state into a save and starts the game from it. Where a run matters, the level has to be
// chosen before startRunOf(), and objective() then gives that level's objective to be settled by
// hand.
class ProfileTest : public Journey {
 protected:
  void SetUp() override {
    options.isPaid = false;
    launch();
  }

  // Launches on a save of the present game with these changes merged into it.
  void relaunchWith(const Json& changes) {
    // Built from the live state, so whatever a test has just put into the globals is saved along
    // with the patch.
    Json record = app::buildSaveRecord();
    record.merge_patch(changes);
    ASSERT_TRUE(serialization::writeSave(record));
    kill();
    launch();
  }

  // Leaves the character standing on the home planet.
  void startRunOf(GameMode mode) {
    gameValues.tutorialShow = gameValues.levelSelected;
    game::setGameMode(mode);
    game::startGame();
    ASSERT_TRUE(waitForPlay());
  }

  static Objective& objective() { return gameObjectives[levelParams.selected().objective]; }
};

TEST_F(ProfileTest, AResetToALevelInventsTheResultsBelowItAndOnlyAFullResetClearsTheRecords) {
  constexpr int FRONTIER = 5;
  Product& upgrade = iap_list::product(productKey::MAGNET_TIME_UPGRADE);
  Product& reborn = iap_list::product(productKey::REBORN);
  Product& like = iap_list::product(productKey::FACEBOOK_LIKE);
  // Spoils two groups of values: the hops, the spent diamonds and the high score outlast a reset
  // to a level, the rest outlasts neither kind. Running it before each reset keeps the second from
  // passing on what the first left.
  const auto playSomeTime = [&] {
    gameValues.globalHops = 42;
    gameValues.spendDiamondsInStore = 300;
    highScoresInfinity[0] = 900;
    gameValues.diamonds = 7;
    upgrade.upgrade = 4;
    reborn.bought = 3;
    like.usedOnce = like.disabled = true;
  };
  // Both kinds of reset give the wallet and the shop of a new player.
  const auto expectNewWalletAndShop = [&] {
    EXPECT_EQ(gameValues.diamonds, 250);
    EXPECT_EQ(upgrade.upgrade, 0);
    EXPECT_EQ(reborn.bought, 0);
    EXPECT_EQ(like.usedOnce, false);
    EXPECT_EQ(like.disabled, false);
    EXPECT_DOUBLE_EQ(gameParams.magnetTime, 14);
  };

  playSomeTime();
  game::resetProfile(FRONTIER);
  for (int level = 1; level < FRONTIER; ++level) {
    const LevelResult& result = levelValues[level];
    // Stops the test before the stars serve as an index, since no stars would read
    // star_scores[-1].
    ASSERT_GE(result.stars, 1) << level;
    ASSERT_LE(result.stars, 3) << level;
    EXPECT_EQ(result.score, levelParams.levels[level].star_scores[result.stars - 1]) << level;
  }
  EXPECT_EQ(levelValues[FRONTIER].stars, 0);
  EXPECT_EQ(gameValues.level, FRONTIER);
  EXPECT_EQ(gameValues.levelSelected, FRONTIER);
  EXPECT_EQ(gameValues.levelUnlocked, FRONTIER);
  EXPECT_EQ(gameValues.globalHops, 42);
  EXPECT_EQ(gameValues.spendDiamondsInStore, 300);
  EXPECT_EQ(highScoresInfinity[0], 900);
  expectNewWalletAndShop();

  playSomeTime();
  game::resetProfile();
  EXPECT_EQ(levelValues[1].stars, 0);
  EXPECT_EQ(gameValues.levelUnlocked, 1);
  EXPECT_EQ(gameValues.globalHops, 0);
  EXPECT_EQ(gameValues.spendDiamondsInStore, 0);
  EXPECT_EQ(highScoresInfinity[0], 0);
  expectNewWalletAndShop();
}

TEST_F(ProfileTest, UpgradesOfTheThreeLevelScaleAreConvertedOnce) {
  // The old steps 1, 2 and 3 are spread over a scale of ten: 10/3, 20/3 and 10 round to 3, 7 and
  // 10. Step 5 lies above the old scale and must stay as it is, although its save bears the same
  // old version.
  for (const auto& [saved, loaded] : {std::pair{0, 0}, {1, 3}, {2, 7}, {3, 10}, {5, 5}}) {
    iap_list::product(productKey::MAGNET_TIME_UPGRADE).upgrade = saved;
    relaunchWith({{"gameValues", {{"store_dataVersion", 9}}}});
    EXPECT_DOUBLE_EQ(gameParams.magnetTime, 14 + 1.4 * loaded);
    // A second start must not convert again: a saved 1, now 3, would become 10.
    restart();
    EXPECT_EQ(iap_list::product(productKey::MAGNET_TIME_UPGRADE).upgrade, loaded);
  }
}

TEST_F(ProfileTest, EachOldLevelOfThreeObjectivesBecomesThreeLevelsUpToTheLast) {
  const int last = levelParams.levels.size();
  struct Case {
    int oldLevel;
    std::optional<int> levelWhoseObjectiveWasMet;
    int frontier;
  };
  // Old level n begins at new level 3n - 2, so old level 3 covers 7 to 9. With no objective met
  // the frontier is 7; with that of level 8 met it is 9. Behind the last level nothing can open,
  // and old level 40, which would begin at 118, is held to the last.
  for (const Case& each :
       {Case{3, {}, 7}, {3, 8, 9}, {(last + 2) / 3, last, last}, {40, {}, last}}) {
    SCOPED_TRACE(each.oldLevel);
    game::resetProfile();
    if (const auto level = each.levelWhoseObjectiveWasMet) {
      gameObjectives[levelParams.levels[*level].objective].state = ObjectiveState::Met;
    }
    relaunchWith({{"gameValues", {{"multiplier", 2}, {"level", each.oldLevel}}}});

    EXPECT_EQ(gameValues.level, each.frontier);
    EXPECT_EQ(gameValues.levelUnlocked, each.frontier);
    EXPECT_EQ(levelValues[each.frontier - 1].stars, 1);
    EXPECT_EQ(levelValues[each.frontier - 1].score,
              levelParams.levels[each.frontier - 1].star_scores[0]);
    EXPECT_EQ(levelValues[each.frontier].stars, 0);
    EXPECT_FALSE(gameValues.multiplier);
    EXPECT_TRUE(waitForMenu(MenuStatus::MainMenu));
  }
}

TEST_F(ProfileTest, ARunSavedInTheStoreComesBackPausedUnlessItsLevelHasChanged) {
  startRunOf(GameMode::Story);
  relaunchWith({{"gameValues", {{"gameState", "menu"}, {"menuStatus", "ingameFullStore"}}}});
  EXPECT_TRUE(isInMenu(MenuStatus::IngameMenu));

  objective().state = ObjectiveState::Idle;
  // Another kind of objective is now active than the level asks for, so the saved run no longer
  // fits and the game opens in the main menu. The diamonds still waiting are paid all the same:
  // 100 + 12 = 112.
  gameObjectives[ObjectiveKind::TurnLightOff].state = ObjectiveState::Active;
  relaunchWith({{"gameValues", {{"diamonds", 100}, {"diamondsToAdd", 12}}}});
  EXPECT_TRUE(isInMenu(MenuStatus::MainMenu));
  EXPECT_EQ(gameValues.diamonds, 112);
}

TEST_F(ProfileTest, ASuspendDuringStartUpNeitherSavesNorLosesTheSavedRun) {
  startRunOf(GameMode::Story);
  gameValues.diamonds = 77;
  driver->engine().quit();
  kill();

  start();
  // start() returns before the start-up is done, so each frame of it meets a suspend, a resume and
  // a back key. A save written here would hold values not yet loaded and replace the 77 diamonds
  // and the run.
  while (!game::isStartupFinished()) {
    run("suspend");
    run("resume");
    run("key back");
    step();
  }
  EXPECT_EQ(gameValues.diamonds, 77);
  choose("resume");
  EXPECT_TRUE(waitForPlay());
}

TEST_F(ProfileTest, AStoryRunPaysForNewStarsOnlyAndUnlocksOnlyFromTheFrontier) {
  constexpr int FRONTIER = 5;
  struct Case {
    const char* name;
    int level;
    LevelResult before;
    bool isMet;
    double score;
    LevelResult after;
    double diamonds;
    bool unlocks;
  };
  // The targets are 100, 200 and 300, and reaching one exactly is enough. The worse run keeps its
  // old 250 points and pays nothing, yet it passes the frontier level and unlocks the next. The
  // replay rises from one star to three, so it is paid for the second and third alone.
  constexpr Case CASES[] = {
      {"too few points", FRONTIER, {}, true, 99, {}, 0, false},
      {"objective open", FRONTIER, {}, false, 999, {}, 0, false},
      {"exactly two stars", FRONTIER, {}, true, 200, {200, 2}, 150, true},
      {"worse than before", FRONTIER, {250, 2}, true, 100, {250, 2}, 0, true},
      {"a better replay", FRONTIER - 1, {100, 1}, true, 300, {300, 3}, 250, false},
  };
  for (const Case& each : CASES) {
    SCOPED_TRACE(each.name);
    // Brings the frontier back after a case that unlocked level 6. It also invents a result for
    // level 4, so the case's own has to be written afterwards.
    game::resetProfile(FRONTIER);
    gameValues.levelSelected = each.level;
    levelParams.levels[each.level].star_scores = {100, 200, 300};
    levelValues[each.level] = each.before;
    startRunOf(GameMode::Story);
    if (each.isMet) objective().state = ObjectiveState::Met;
    gameValues.scoreToAdd = each.score;
    game::endGame(DeathCause::TimeOut);

    EXPECT_EQ(levelValues[each.level].score, each.after.score);
    EXPECT_EQ(levelValues[each.level].stars, each.after.stars);
    EXPECT_EQ(gameValues.diamondsToAdd, each.diamonds);
    EXPECT_EQ(gameValues.levelUnlocked, FRONTIER + (each.unlocks ? 1 : 0));
    ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  }
}

TEST_F(ProfileTest, AnEndlessScoreGoesBelowItsEqualsInTheTopTen) {
  highScoresInfinity = {900, 800, 700, 600, 500, 400, 300, 200, 100, 0};
  gameValues.localPlayerName = "Ada";
  // 800 lands third, behind its equal, and pushes the 0 out. The list then ends with 100, so
  // another 100 would be eleventh and stays out, which leaves the name in the list once.
  for (const double score : {800, 100}) {
    startRunOf(GameMode::Infinity);
    gameValues.score = score;
    game::endGame(DeathCause::TimeOut);
    ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  }
  EXPECT_THAT(highScoresInfinity, ElementsAre(900, 800, 800, 700, 600, 500, 400, 300, 200, 100));
  EXPECT_EQ(highScoresNamesInfinity[2], "Ada");
  EXPECT_EQ(std::ranges::count(highScoresNamesInfinity, "Ada"), 1);
}

TEST_F(ProfileTest, ASkipMakesTheScoreUpToTheFirstStarOrSetsItToAScoreTarget) {
  Level& level = levelParams.levels[1];
  level.star_scores = {300, 600, 900};
  level.param = 500;
  // The run holds 40 points and 10 waiting. For hops the skip fills them up to the first star at
  // 300; for a score target of 500 it ends at 510.
  for (const auto& [kind, total] :
       {std::pair{ObjectiveKind::Hops, 300}, {ObjectiveKind::Score, 510}}) {
    level.objective = kind;
    startRunOf(GameMode::Story);
    gameValues.score = 40;
    gameValues.scoreToAdd = 10;
    gameSupport::runItemEffect(productKey::SKIP_OBJECTIVE);
    EXPECT_TRUE(gameSupport::allObjectivesCompleted());
    EXPECT_EQ(gameValues.score + gameValues.scoreToAdd, total);
  }
}

// A row without a picture cannot dress anyone, yet it takes the place of the other heads.
TEST_F(ProfileTest, AHeadWithoutAPictureLeavesTheFiguresAsTheyAreButIsStillWorn) {
  Product& girl = iap_list::product(productKey::GIRL_HEAD);
  girl.attachment.reset();
  girl.state = Ownership::NotOwned;
  const std::string worn = player->skeleton->attachment(PIN_HEAD);

  gameSupport::runItemEffect(productKey::GIRL_HEAD);
  EXPECT_EQ(player->skeleton->attachment(PIN_HEAD), worn);
  EXPECT_EQ(girl.state, Ownership::Worn);
  EXPECT_EQ(iap_list::product(productKey::DEFAULT_HEAD).state, Ownership::Owned);
  EXPECT_EQ(gameValues.player_head, productKey::GIRL_HEAD);
}

TEST_F(ProfileTest, SwitchingTheMusicOffDuringAChangeOfTuneLeavesSilence) {
  wait(3000);
  gameSupport::setAndPlayMusic();
  wait(1000);
  optionValues.music_on = 0;
  gameSupport::setAndPlayMusic();
  // By now the change of tune has had time to run out, so a step of it still pending when the
  // music went off would be noticed here.
  wait(2000);
  EXPECT_FALSE(audio::isChannelActive(musicChannel));
}

}  // namespace
