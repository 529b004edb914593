// A run from its first tap to its result, played by touches.
#include <fmt/format.h>

#include "shop/iap_list.h"
#include "state/records.h"
#include "support/journey.h"
#include "world/bonus.h"
#include "world/scene.h"

namespace {

using drive::Aim;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point SKY{160, 250};
constexpr int LEVEL = 3;  // The first at which a reborn is offered.

class RunJourney : public Journey {
 protected:
  // Goes to the map and makes the level a plain one, whatever the campaign has made of it.
  Level& prepareLevel() {
    launchAtLevel(LEVEL);
    openMap();
    // A reference into the global levels, so whatever a test changes through it must be changed
    // before the run starts.
    Level& level = levelParams.levels[LEVEL];
    // Assigns just the Generation part of level 1 and leaves the level's other fields as they are.
    // Those that matter are set below.
    static_cast<Generation&>(level) = levelParams.levels[1];
    level.objective = ObjectiveKind::Hops;
    // A goal far beyond the hops these tests play, so the level is not passed by accident.
    level.param = 100;
    level.timerAdd = 0.1;  // Time enough to wait for whatever a journey looks for.
    return level;
  }

  void startPlainLevel() {
    prepareLevel();
    startLevel(LEVEL);
  }

  void startLevelWith(Behaviour hazard, PlanetSkin skin) {
    Level& level = prepareLevel();
    // With a single kind on the list, whichever hazard comes up is the one the test aims for.
    level.grav_kind = {{.behaviour = hazard, .skin = {skin}}};
    level.gravitron_pct = 1;
    startLevel(LEVEL);
  }

  [[nodiscard]] bool aimUntil(Aim aim, const std::function<bool()>& condition) {
    return drive::Autopilot(*driver, {.aim = aim}).playUntil(condition);
  }

  // The seconds that the run clock counts while the player waits that many.
  double playtimeDuring(double seconds) {
    const double before = gameValues.playtime;
    // wait takes milliseconds. A result of 0 means that the run was held throughout.
    wait(1000 * seconds);
    return gameValues.playtime - before;
  }

  void resumeFromFan() {
    choose("options");
    ASSERT_TRUE(waitUntil(isPlaying));
  }

  // Plays a hop, and waits there until the hint about the clock holds the run.
  void playUntilTimeOutHint() {
    startPlainLevel();
    // The hop comes first, because the clock does not run before the first jump.
    ASSERT_TRUE(playHops(1));
    gameValues.tutorialTimeOut = 1;
    gameValues.timer = LOW_TIME;
    ASSERT_TRUE(waitUntil([] { return !game::isGameActive(); }));
  }

  // Death has two stages: here a reborn may still be offered, and in isSettled the result stands.
  static bool isDead() { return isInMenu(MenuStatus::IngameDead); }
  static bool isSettled() { return isInMenu(MenuStatus::DeadMenu); }
};

TEST_F(RunJourney, APassEarnsItsStarsAndTheirDiamondsAndOpensTheNextLevel) {
  launchAtLevel(1);
  // Two stars are within reach and the third is not, so the pay must be 100 + 200.
  levelParams.levels[1].star_scores = {10, 20, 100'000};
  openMap();
  startLevel(1);
  const double wallet = gameValues.diamonds;
  ASSERT_TRUE(playUntil([] { return showsText("Goal reached!"); }));
  flyAway();

  // The death settled the run in the middle of a frame, which must not count the stars' pay.
  ASSERT_TRUE(isSettled());
  EXPECT_EQ(gameValues.diamondsToAdd, 100 + 200);
  ASSERT_TRUE(waitForControl("next"));
  // The pay moves into the wallet bit by bit, so the total is compared when nothing is left to
  // add.
  ASSERT_TRUE(waitUntil([] { return gameValues.diamondsToAdd == 0; }));
  EXPECT_EQ(gameValues.diamonds, wallet + gameValues.diamondsTaken + 100 + 200);

  const double score = gameValues.score;
  restart();
  // Read after a restart, so these values must have been saved and not just held in memory.
  EXPECT_EQ(levelValues[1].stars, 2);
  EXPECT_EQ(levelValues[1].score, score);
  EXPECT_EQ(gameValues.levelUnlocked, 2);
}

TEST_F(RunJourney, OnlyATapBelowTheHudJumpsAndTheFirstJumpStartsTheClock) {
  startPlainLevel();
  // The edge belongs to the HUD: a touch at 40 does nothing, and one at 40.5 jumps.
  tap({160, 40});
  EXPECT_TRUE(player->isStanding());
  EXPECT_EQ(playtimeDuring(3), 0);

  tap({160, 40.5});
  EXPECT_TRUE(player->isFlying());
  // A second touch during the flight must not count as another game.
  tap(SKY);
  EXPECT_EQ(gameValues.globalGamesPlayed, 1);
}

TEST_F(RunJourney, ACountdownLosesOneSecondAtEveryTickAndIsMetOnTheLast) {
  Level& level = prepareLevel();
  level.objective = ObjectiveKind::Playtime;
  // The length and the goal are the same 30 seconds, so the goal is met just as the display
  // reaches 0:00.
  level.seconds = level.param = 30;
  startLevel(LEVEL);
  ASSERT_TRUE(playHops(1));
  ASSERT_TRUE(waitUntil([] { return showsText("0:20"); }));
  for (int left = 19; left >= 0; --left) {
    // Checked before each tick, last at 0:01. At 0:19 the playtime must be exactly 11, so a lost
    // or doubled tick fails at once.
    EXPECT_FALSE(gameObjectives[ObjectiveKind::Playtime].isMet());
    wait(1000);
    ASSERT_EQ(gameValues.playtime, 30 - left);
    ASSERT_TRUE(showsText(fmt::format("0:{:02}", left)));
  }
  EXPECT_TRUE(gameObjectives[ObjectiveKind::Playtime].isMet());
}

TEST_F(RunJourney, FlyingAwayShowsItsHintAndThenFailsTheLevel) {
  launchIntoLevel(1);
  // Leaves one showing of the hint, which keeps the run from settling until it is touched.
  gameValues.tutorialFlyAway = 1;
  flyAway();
  EXPECT_EQ(gameValues.deathCause, DeathCause::FlyAway);
  wait(1000);
  ASSERT_TRUE(isDead());

  tap(SKY);
  EXPECT_TRUE(isSettled());
  EXPECT_EQ(gameValues.tutorialFlyAway, 0);
  choose("retry");
  ASSERT_TRUE(waitForPlay());
  EXPECT_EQ(gameValues.levelUnlocked, 1);
  EXPECT_EQ(gameValues.timer, gameParams.timerMax);
  EXPECT_TRUE(playHops(2));
}

TEST_F(RunJourney, ASunBurnsAndAnOfferLeftStandingEndsInTheResult) {
  startLevelWith(Behaviour::Sun, PlanetSkin::Sun);
  ASSERT_TRUE(aimUntil(Aim::Sun, isDead));
  EXPECT_EQ(gameValues.deathCause, DeathCause::Sun);
  // The offer has to appear between 450 and 950 ms after the death is seen.
  wait(450);
  EXPECT_FALSE(hasControl("reborn")) << "the flash comes first";
  EXPECT_TRUE(waitUntil([] { return hasControl("reborn"); }, 500));

  // Nobody answers the offer, so it has to lapse into the result by itself.
  ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  EXPECT_EQ(levelValues[LEVEL].stars, 0);
  EXPECT_EQ(gameValues.maxHops, gameValues.hops);
}

TEST_F(RunJourney, TheClockRunsOutToHurriedMusicAndARebornBuysMoreTime) {
  startPlainLevel();
  ASSERT_TRUE(playHops(1));
  iap_list::product(productKey::REBORN).bought = 2;
  gameValues.timer = 5;
  gameValues.timerAdd = 1.2;
  // Discards what was played before, so that the check below sees exactly one change of music.
  host::takeOutputs();
  ASSERT_TRUE(waitUntil(isDead));
  EXPECT_EQ(gameValues.deathCause, DeathCause::TimeOut);
  EXPECT_THAT(takeOutputs(host::OutputKind::Music), ElementsAre(HasSubstr("hurryup")));

  // A copy of all the values, because the reborn changes the live ones.
  const GameValues atDeath = gameValues;
  choose("reborn");
  ASSERT_TRUE(isPlaying());
  // Twenty times the run's own gain: 20 * 1.2 adds 24 seconds to what was left at death.
  EXPECT_DOUBLE_EQ(gameValues.timer, atDeath.timer + 20 * atDeath.timerAdd);
  // The new gain lies halfway between the level's 0.1 and the 1.2 at death, about 0.65.
  EXPECT_NEAR(gameValues.timerAdd, (0.1 + 1.2) / 2, 0.01);
  EXPECT_EQ(iap_list::product(productKey::REBORN).bought, 1);
  EXPECT_NEAR(playtimeDuring(2), 2, 0.05);
  // The effect may stay visible if it has moved below the screen.
  EXPECT_FALSE(emptinessEffectsGroup->isVisible && emptinessEffectsGroup->y < CONTENT_HEIGHT);
}

TEST_F(RunJourney, ARebornGoesOnFromThePlanetLastLeftAndForgetsTheFatalFlight) {
  startPlainLevel();
  ASSERT_TRUE(playHops(2));
  iap_list::product(productKey::REBORN).bought = 1;
  flyAway();
  const GameValues atDeath = gameValues;
  // After the fatal flight this is still the planet the player jumped from, and its address is
  // compared after the reborn.
  const Planet* left = &player->currentPlanet();
  // Without a recorded flight the zero expected after the reborn would prove nothing.
  ASSERT_GT(atDeath.longJump, 0);

  choose("reborn");
  ASSERT_TRUE(waitForPlay());
  EXPECT_EQ(&player->currentPlanet(), left);
  EXPECT_EQ(gameValues.longJump, 0);
  EXPECT_GE(gameValues.score, atDeath.score);
  EXPECT_EQ(gameValues.hops, atDeath.hops);
  EXPECT_TRUE(playHops(static_cast<int>(atDeath.hops) + 2));
}

TEST_F(RunJourney, APauseHoldsAFlightAndTheClock) {
  startPlainLevel();
  ASSERT_TRUE(playUntil([] { return gameValues.hops == 2 && player->isFlying(); }));
  run("press options");
  ASSERT_TRUE(isInMenu(MenuStatus::IngameMenu));
  const Point place = player->position();
  EXPECT_EQ(playtimeDuring(10), 0);
  EXPECT_EQ(player->position(), place);

  resumeFromFan();
  // Accepts anything from 0.95 to 2.05 seconds, unlike the tighter checks elsewhere.
  EXPECT_NEAR(playtimeDuring(2), 1.5, 0.55);
  // The flight that the pause held has landed and counts as the third hop.
  EXPECT_EQ(gameValues.hops, 3);
}

TEST_F(RunJourney, TheTimeOutHintHoldsTheRunUntilItIsTapped) {
  playUntilTimeOutHint();
  EXPECT_EQ(playtimeDuring(2), 0);
  tap(SKY);
  EXPECT_TRUE(player->isStanding()) << "the tap was the hint's";
  EXPECT_EQ(gameValues.tutorialTimeOut, 0);
  EXPECT_NEAR(playtimeDuring(2), 2, 0.05);
}

TEST_F(RunJourney, TheTimeOutHintDoesNotResumeARunThatWasPausedMeanwhile) {
  playUntilTimeOutHint();
  run("suspend");
  run("resume");
  // Long enough for the hint to run out by itself, which must not set the paused run going.
  EXPECT_EQ(playtimeDuring(30), 0);
  ASSERT_TRUE(isInMenu(MenuStatus::IngameMenu));

  choose("resume");
  ASSERT_TRUE(waitForPlay());
  EXPECT_NEAR(playtimeDuring(2), 2, 0.05);
}

TEST_F(RunJourney, ABlackHoleCostsOnePlanetAndNeverStopsTheClock) {
  startLevelWith(Behaviour::BlackHole, PlanetSkin::BlackHole);
  ASSERT_TRUE(aimUntil(Aim::BlackHole, [] { return player->collisionStart == Motion::Swallowed; }));
  // Planets made from now on are ordinary, so the player is not swallowed again on the way to the
  // last check.
  levelParams.levels[LEVEL].gravitron_pct = 0;
  // Holds a reference of its own, so the planet can still be examined after the player has been
  // moved back.
  const Ref<Planet> left = &player->currentPlanet();
  const double hops = gameValues.hops;
  ASSERT_GT(gameValues.longJump, 0);

  EXPECT_NEAR(playtimeDuring(3), 3, 0.05);
  ASSERT_TRUE(player->isStanding());
  // The player stands on an earlier planet than before, and the one lost is a target again.
  EXPECT_GT(left->planet_id, player->isOnPlanet);
  EXPECT_EQ(left->state, PlanetState::Target);
  EXPECT_EQ(gameValues.hops, hops);
  EXPECT_EQ(gameValues.longJump, 0);
  EXPECT_EQ(bonusGroup->numChildren(), 0);
  EXPECT_TRUE(worldGroup->isVisible);
  EXPECT_EQ(player->alpha, 1);

  // The first press opens the fan, and the one in resumeFromFan closes it.
  choose("options");
  resumeFromFan();
  EXPECT_GT(playtimeDuring(2), 1);
  EXPECT_TRUE(playHops(static_cast<int>(hops) + 3));
}

TEST_F(RunJourney, ThreePartsMakeASavingStarThatCarriesOneLostFlightHome) {
  // prepareLevel returns the level itself, so this changes the level that is about to start.
  prepareLevel().saving_pct = 1;
  gameParams.savingPercentageMul = 1;
  startLevel(LEVEL);
  ASSERT_TRUE(playUntil([] { return gameValues.saving == SAVING_ARMED; }));
  // Waits until the star is fully visible, so that the flight below does not begin during its
  // fade-in.
  ASSERT_TRUE(playUntil([] { return player->savingstarEffect->alpha == 1; }));

  ASSERT_TRUE(aimUntil(Aim::FlyAway, [] { return gameValues.saving == SAVING_IN_USE; }));
  ASSERT_TRUE(waitForPlay());
  EXPECT_EQ(gameValues.saving, 0);
  EXPECT_EQ(gameValues.globalSavingStarUsed, 1);
  EXPECT_TRUE(waitUntil([] { return showsText("Saved!"); }, 1000));
  // The star is spent, so nothing carries this second flight home.
  flyAway();
}

TEST_F(RunJourney, ACardThatFallsDueDuringAPauseWaitsForPlay) {
  prepareLevel().tutorial = TutorialKind::Comet;
  gameValues.tutorialShow = 0;
  choose("level." + std::to_string(LEVEL));
  choose("play");
  ASSERT_TRUE(waitUntil(isPlaying));
  // Comes as soon as play begins, before the card is due, so that it falls due under the pause.
  run("suspend");
  run("resume");
  wait(3000);
  ASSERT_TRUE(isInMenu(MenuStatus::IngameMenu));

  // The first resume ends the pause and lets the waiting card appear; the second dismisses the
  // card.
  choose("resume");
  ASSERT_TRUE(waitForMenu(MenuStatus::Tutorial));
  choose("resume");
  EXPECT_TRUE(waitForPlay());
}

TEST_F(RunJourney, AnEndlessRunHasItsOwnTuneLosesNoTimeAndEntersTheTopTen) {
  // Loads the campaign first, because the next line reads the sector's last level from it.
  launch();
  launchAtLevel(levelParams.sectors[1].end_level);  // The way in lies at the sector's end.
  openMap();
  startRun("infinity");
  ASSERT_TRUE(playHops(5));
  EXPECT_THAT(takeOutputs(host::OutputKind::Music), Contains(HasSubstr("ingame2")));
  EXPECT_GT(playtimeDuring(3), 0);
  // The playtime has moved on, yet the clock is still full.
  EXPECT_EQ(gameValues.timer, gameParams.timerMax);

  flyAway();
  ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  EXPECT_GT(gameValues.score, 0);
  EXPECT_EQ(highScoresInfinity.front(), gameValues.score);
}

}  // namespace
