// What interrupts a run: the pause menu, the end of the program, the cards and the hints.

#include "shop/iap_list.h"
#include "state/records.h"
#include "support/journey.h"
#include "world/scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point OPEN_SKY{100, 200};

class PauseJourney : public Journey {
 protected:
  // Leaves the run with a hop behind it, so that a restart has a count to reset and a resumed run
  // has one to keep.
  void launchAndHop() {
    launchIntoLevel(2);
    ASSERT_TRUE(playHops(1));
  }

  // Returns once the question has been answered, not when the new run or the map is there; callers
  // wait for that themselves.
  void leaveRunBy(const std::string& fanButton) {
    choose("options");
    choose(fanButton);
    choose("yes");
  }

  void expectRunGoesOn() {
    ASSERT_TRUE(waitForPlay());
    // The target is a total, not a number of further hops: a run that stands at 4 has to reach 5.
    EXPECT_TRUE(playHops(gameValues.hops + 1));
  }

  // The tune that has started by the time any change of music is over.
  std::string nextTune() {
    wait(2000);
    const auto tunes = takeOutputs(host::OutputKind::Music);
    // Several tunes may have started during the wait, and the last is the one that counts. Without
    // any, the empty text fails the HasSubstr checks.
    return tunes.empty() ? "" : tunes.back();
  }
};

TEST_F(PauseJourney, TheRunStandsStillUntilTheFanHasFoldedAway) {
  launchAndHop();
  choose("options");
  // Read with the fan already open, so the clock has to stay exactly equal through both questions,
  // the wait and the touch.
  const double clock = gameValues.timer;
  const Point place = player->position();
  for (const char* question : {"retry", "map"}) {
    choose(question);
    choose("no");
  }
  wait(2000);

  tap(OPEN_SKY);
  // Brackets the folding of the fan: 200 ms after the touch the run must still be held, and after
  // 500 ms more it must be free.
  wait(200);
  EXPECT_TRUE(isInMenu(MenuStatus::IngameMenu));
  EXPECT_EQ(gameValues.timer, clock);
  EXPECT_EQ(player->position(), place);

  wait(500);
  EXPECT_TRUE(player->isStanding()) << "the touch that resumes is no jump";
  EXPECT_EQ(worldGroup->alpha, 1);
  EXPECT_TRUE(hasControl("wallet"));
  expectRunGoesOn();
}

TEST_F(PauseJourney, TheCornerButtonIsNamedResumeOnlyWhileItResumes) {
  launchAndHop();
  choose("options");
  ASSERT_TRUE(waitForControl("settings"));
  choose("resume");
  ASSERT_TRUE(waitForPlay());
  EXPECT_FALSE(hasControl("resume"));
}

TEST_F(PauseJourney, ARestartBeginsTheLevelAnewWhateverIsPressedMeanwhile) {
  launchAndHop();
  // Looked up while the button is on the screen, because the touch comes later, in the middle of a
  // restart.
  const Point corner = drive::findControl("options").value_or(Bounds{}).centre();
  // The second round restarts the run that the first one left behind, so both intrusions are tried
  // within one launch.
  for (const Action& intrude : {Action([&] { tap(corner); }), Action([&] { run("key back"); })}) {
    leaveRunBy("retry");
    ASSERT_TRUE(waitUntil([] { return isInMenu(MenuStatus::MainMenu); }));
    wait(250);
    intrude();

    ASSERT_TRUE(waitForPlay());
    // Shows that the press opened neither the fan nor its question in the new run.
    ASSERT_FALSE(hasControl("settings") || hasControl("yes"));
    EXPECT_EQ(gameValues.levelSelected, 2);
    EXPECT_EQ(gameValues.hops, 0);
    // A full clock also shows that it has not begun to run before the first jump.
    EXPECT_EQ(gameValues.timer, gameParams.timerMax);
    expectRunGoesOn();
  }
}

TEST_F(PauseJourney, GoingBackToTheMapScoresNothingAndChangesTheMusic) {
  launchAndHop();
  const Json before = run("state")["record"];
  leaveRunBy("map");
  ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
  EXPECT_THAT(nextTune(), HasSubstr("menu"));
  EXPECT_EQ(gameValues.levelUnlocked, 2);
  // Compares just the level results, since other parts of the record may change on the way.
  EXPECT_EQ(run("state")["record"].at("levelValues"), before.at("levelValues"));
  EXPECT_TRUE(hasControl("options") && hasControl("wallet"));

  startLevel(2);
  expectRunGoesOn();
}

TEST_F(PauseJourney, ASuspendedRunWaitsBehindOneResumeButton) {
  launchAndHop();
  // The second round suspends a run that is already paused, which must not add another button or
  // open the fan.
  for (int i = 0; i < 2; ++i) {
    run("suspend");
    run("resume");
    wait(500);
    EXPECT_THAT(controls(), ElementsAre("resume"));
  }
  run("key back");
  ASSERT_TRUE(waitForPlay());
  EXPECT_FALSE(hasControl("resume"));
  EXPECT_TRUE(waitForControl("options"));
  expectRunGoesOn();
}

TEST_F(PauseJourney, ARunOutlivesTheProgramWithTheMusicOfItsClock) {
  launchAndHop();
  // The tune after the restart has to follow from the saved clock: 25 seconds bring the normal
  // one, 15 the hurried one.
  for (const auto& [clock, tune] : {std::pair{25.0, "ingame1"}, {15.0, "hurryup"}}) {
    // Paused first, so that the clock set on the next line stays put until the restart.
    choose("options");
    gameValues.timer = clock;
    const int hops = gameValues.hops;
    const Point place = player->position();

    restart();
    EXPECT_THAT(nextTune(), HasSubstr(tune));
    EXPECT_THAT(controls(), ElementsAre("resume"));
    EXPECT_EQ(gameValues.timer, clock);
    EXPECT_EQ(gameValues.hops, hops);
    // The position may be off by up to one unit, while the clock and the hops must come back
    // exactly.
    EXPECT_NEAR(player->x, place.x, 1);
    EXPECT_NEAR(player->y, place.y, 1);

    choose("resume");
    expectRunGoesOn();
  }

  // This launch never saw the main menu, and must find its way to a new run all the same.
  leaveRunBy("map");
  startLevel(2);
  expectRunGoesOn();
}

// --- Cards and hints ---

class TutorialJourney : public PauseJourney {
 protected:
  void launchAtCard(TutorialKind kind) {
    // The levels must be loaded before they can be searched for the card. A second call in the
    // same test keeps the running program.
    if (!driver) launch();
    launchAtLevel(firstLevelWhere([kind](const Level& level) { return level.tutorial == kind; }));
    gameValues.tutorialShow = 0;
  }

  // Returns as soon as the card's state begins, which is before the card takes touches. Tests that
  // need it ready wait for isMenuActive as well.
  void playToCard() {
    openMap();
    choose("level." + std::to_string(gameValues.level));
    choose("play");
    ASSERT_TRUE(waitUntil([] { return isInMenu(MenuStatus::Tutorial); }));
  }

  void tapCard() { tap({CONTENT_WIDTH / 2, CONTENT_HEIGHT - 150}); }
};

struct Card {
  TutorialKind kind;
  const char* textKey;
};

// Also names the test cases, through PrintToStringParamName, so the texts must be unique and made
// of letters, digits and underscores.
void PrintTo(const Card& card, std::ostream* out) { *out << toText(card.kind); }

class EveryCard : public TutorialJourney, public testing::WithParamInterface<Card> {};

TEST_P(EveryCard, HoldsItsLevelUntilItIsDismissedAndShowsOnlyOnce) {
  launchAtCard(GetParam().kind);
  playToCard();
  // Touches the card without pause for 1.2 seconds while it appears; none of these touches may
  // dismiss it.
  for (const double start = host::now(); host::now() - start < 1200;) tapCard();
  ASSERT_TRUE(waitUntil(menu::isMenuActive));
  // Once the card is active, a touch beside it and the back key must still leave it standing.
  tap(OPEN_SKY);
  run("key back");
  wait(1000);
  EXPECT_TRUE(showsKey(GetParam().textKey)) << testing::PrintToString(texts());
  EXPECT_THAT(controls(), ElementsAre("resume"));

  choose("resume");
  ASSERT_TRUE(waitForPlay());
  EXPECT_FALSE(showsKey(GetParam().textKey));
  expectRunGoesOn();

  leaveRunBy("retry");
  ASSERT_TRUE(waitForPlay());
  // Gives the card time to appear again in the restarted run, where it must not.
  wait(2000);
  EXPECT_TRUE(isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EveryCard,
                         testing::Values(Card{TutorialKind::Store, "tutorial_store_text"},
                                         Card{TutorialKind::Magnet, "tutorial_magnet_text"},
                                         Card{TutorialKind::Saving, "tutorial_savingstar_text"},
                                         Card{TutorialKind::Comet, "tutorial_comet_text"},
                                         Card{TutorialKind::Plasma, "tutorial_plasma_text"},
                                         Card{TutorialKind::Upgrade, "tutorial_upgrade_line1"},
                                         Card{TutorialKind::Reborn, "tutorial_reborn_text"}),
                         testing::PrintToStringParamName());

TEST_F(TutorialJourney, TheRebornCardRaisesTheStockToTenAndNeverLowersIt) {
  // The stock becomes the larger of itself and ten: 3 is raised to 10, and 15 stays.
  for (const auto& [held, after] : {std::pair{3, 10}, {15, 15}}) {
    launchAtCard(TutorialKind::Reborn);
    // Set after the launch and before the card opens, as the check below expects the new stock as
    // soon as the card is active.
    iap_list::product(productKey::REBORN).bought = held;
    playToCard();
    ASSERT_TRUE(waitUntil(menu::isMenuActive));
    EXPECT_EQ(iap_list::product(productKey::REBORN).bought, after);

    tapCard();
    ASSERT_TRUE(waitForPlay()) << "a touch on the box dismisses it too";
    leaveRunBy("map");
    ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
  }
}

TEST_F(TutorialJourney, ARunLeftAtItsCardComesBackPausedWithoutIt) {
  launchAtCard(TutorialKind::Magnet);
  playToCard();
  ASSERT_TRUE(waitUntil(menu::isMenuActive));
  restart();
  EXPECT_TRUE(isInMenu(MenuStatus::IngameMenu));
  choose("resume");
  expectRunGoesOn();
  EXPECT_FALSE(showsKey("tutorial_magnet_text"));
}

TEST_F(TutorialJourney, TheJumpHintLeadsOverTheFirstThreePlanetsOfLevelOne) {
  // Takes any image directly in the world group with its anchor at 1 for the arrow, so another
  // image anchored that way would count too.
  const auto hasArrow = [] {
    return std::ranges::any_of(worldGroup->children(), [](const Ref<Node>& node) {
      return refCast<Image>(node) && node->anchorY == 1;
    });
  };
  launchIntoLevel(1);
  for (int hops = 0; hops <= 3; ++hops) {
    ASSERT_TRUE(playHops(hops));
    wait(300);
    // The text shows at hop 0 alone, the arrow at hops 0, 1 and 2; at hop 3 both are gone.
    EXPECT_EQ(showsKey("tutorial_tap_to_jump"), hops == 0) << hops;
    EXPECT_EQ(hasArrow(), hops < 3) << hops;
  }

  leaveRunBy("map");
  ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
  launchIntoLevel(2);
  EXPECT_FALSE(hasArrow() || showsKey("tutorial_tap_to_jump"));
}

TEST_F(TutorialJourney, TheLimitedHintsEndByThemselvesAndAreUsedUp) {
  launchAndHop();
  // One showing is left for each hint, so the counts must end at zero.
  gameValues.tutorialTimeOut = gameValues.tutorialFlyAway = 1;

  // Just above the point where the hint appears, so that the clock gets there by running and not
  // by being set.
  gameValues.timer = 20.5;
  ASSERT_TRUE(waitUntil([] { return !game::isGameActive(); }));
  const double clock = gameValues.timer;
  tap(OPEN_SKY);  // Too early: it is still fading in.
  wait(4300);
  EXPECT_TRUE(showsKey("tutorial_darkness_line1"));
  EXPECT_EQ(gameValues.timer, clock);
  // Together with the wait above, this pins the end of the hint to between 4.3 and 4.6 seconds
  // after the early touch.
  EXPECT_TRUE(waitUntil(game::isGameActive, 300));
  EXPECT_EQ(gameValues.tutorialTimeOut, 0);

  flyAway();
  ASSERT_TRUE(waitUntil([] { return showsKey("tutorial_fly_away_line1"); }));
  wait(3300);
  // The showing is used up when the hint ends, not when it appears: still 1 after 3.3 seconds, and
  // 0 half a second later.
  EXPECT_EQ(gameValues.tutorialFlyAway, 1);
  wait(500);
  EXPECT_EQ(gameValues.tutorialFlyAway, 0);
  EXPECT_FALSE(showsKey("tutorial_fly_away_line1"));

  choose("retry");
  ASSERT_TRUE(waitForPlay());
  ASSERT_TRUE(playHops(1));
  gameValues.timer = 20.5;
  // Brings the clock to the same point again. With no showing left, the run must not halt within
  // two seconds.
  EXPECT_FALSE(waitUntil([] { return !game::isGameActive(); }, 2000));
}

}  // namespace
