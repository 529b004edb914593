// From a death to its result.

#include <algorithm>

#include "core/support/animation.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/rules.h"
#include "gameplay/run/run.h"
#include "gameplay/sound.h"
#include "online/cloud_sync.h"
#include "online/gamecenter.h"
#include "platform/host/random.h"
#include "screens/menu_result.h"
#include "screens/tutorials.h"
#include "shop/megastore.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/level_definitions.h"
#include "world/scene.h"
#include "world/sim.h"

namespace game {
namespace {

// Takes a run from the death to its result in three stages. The first halts input, simulation and
// timer and plays what suits the cause of death, the second may offer a reborn, and the third
// books the score and settles the run by its mode. After a crash into a sun the second stage waits
// for the flash to finish, and with the fly-away tutorial it is not called from here. Pending
// score has to be booked before settling, which compares the total with the earlier bests.
constexpr double FLASH_SIZE = 256;
constexpr double FLASH_START_SCALE = 0.1;
constexpr double FLASH_MIN_SCALE = 15;
constexpr double FLASH_MAX_SCALE = 16;
constexpr double FLASH_TURN = 250;
constexpr double FLASH_TIME = 500;

// New players are spared the reborn offer until they have reached this level.
constexpr int FIRST_REBORN_LEVEL = 3;

void flashFrom(Point centre, Action onComplete) {
  // The image is 256 wide, so it opens at 25.6 and grows to between 3840 and 4096.
  const Ref<Image> glow = screenEffectsGroup->insert(
      support::newImageRectFromSprite(planets_SS, "glow", FLASH_SIZE, FLASH_SIZE));
  glow->setPosition(centre);
  glow->setScale(FLASH_START_SCALE);
  glow->blendMode = BlendMode::Add;
  support::animateThenRemove(glow, {.scale = rng::between(FLASH_MIN_SCALE, FLASH_MAX_SCALE),
                                    .rotation = FLASH_TURN,
                                    .time = FLASH_TIME,
                                    .easing = easing::inOutQuad,
                                    .onComplete = std::move(onComplete)});
}

void effectGravitronCollison(const Planet& sun) {
  // Two flashes with separate random sizes overlap, but only this one carries the callback, so the
  // run moves on once.
  flashFrom(sun.position(), endGame2);
  flashFrom(sun.position(), nullptr);
}

void updateLifetimeBests() {
  GameValues& v = gameValues;
  v.maxCleanups = std::max(v.maxCleanups, v.cleanupDone);
  v.maxChains = std::max(v.maxChains, v.chainDone);
  v.maxHops = std::max(v.maxHops, v.hops);
  v.maxPlaytime = std::max(v.maxPlaytime, v.playtime);
}

int starsReached() {
  // A score equal to a threshold earns its star. With thresholds of 100, 200 and 300, a score of
  // 250 gives two.
  return static_cast<int>(
      std::ranges::count_if(levelParams.selected().star_scores,
                            [](double needed) { return gameValues.score >= needed; }));
}

// The diamonds stay pending: the results screen flies them into the wallet star by star.
void awardStars(LevelResult& best, int stars) {
  if (stars <= best.stars) return;
  // Only stars beyond the old best are paid. Going from one star to three adds entries 1 and 2 of
  // starDiamonds; with 100, 200 and 300 that makes 500.
  for (int star = best.stars; star < stars; ++star) {
    gameValues.diamondsToAdd += gameParams.starDiamonds[static_cast<std::size_t>(star)];
  }
  best.stars = stars;
  G_sync->setStar(gameValues.levelSelected, stars);
}

void recordScore(LevelResult& best) {
  if (gameValues.score <= best.score) return;
  best.score = gameValues.score;
  G_sync->setScore(gameValues.levelSelected, best.score);
}

// `level` itself follows when the map plays the unlock.
void checkAndSetNewLevel() {
  GameValues& v = gameValues;
  // Replaying an earlier level unlocks nothing, and neither does a level whose successor is
  // unlocked already but waits for the map.
  const bool wasFrontier = v.levelSelected == v.level && v.level == v.levelUnlocked;
  if (!wasFrontier || v.levelUnlocked >= levelParams.levels.size()) return;

  ++v.levelUnlocked;
  G_sync->storeLevel(v.level, v.levelUnlocked);
  if (v.level == 1) gamecenter::unlockAchievement(gamecenter::Achievement::FinishFirstLevel);
  // Reads the count of attempts, so it has to come before the reset below.
  reportLevelPassed();
  v.levelStartedToCompleteCount = 0;
}

void settleStoryRun() {
  LevelResult& best = levelValues[gameValues.levelSelected];
  // A copy, because awardStars writes the new number through the reference, and the results screen
  // needs the old one.
  const int oldStars = best.stars;
  const int stars = starsReached();
  const bool passed = gameSupport::allObjectivesCompleted() && stars > 0;
  if (passed) {
    awardStars(best, stars);
    recordScore(best);
    checkAndSetNewLevel();
  }
  menu_result::showDeadMenu(passed, oldStars);
}

// An equal score goes below the one that was there first.
void settleInfinityRun() {
  // Relies on the list running from high to low. With 900, 700 and 500 listed, a score of 700
  // stops at 500 and takes place 2, counted from 0.
  const auto beaten = std::ranges::find_if(highScoresInfinity,
                                           [](double score) { return score < gameValues.score; });
  // Taken before the insertion, which may invalidate the iterator. The same index then keeps names
  // and scores in step, and dropping the last entry of both keeps their length.
  const auto place = beaten - highScoresInfinity.begin();
  if (beaten != highScoresInfinity.end()) {
    highScoresInfinity.insert(beaten, gameValues.score);
    highScoresNamesInfinity.insert(highScoresNamesInfinity.begin() + place,
                                   gameValues.localPlayerName);
    highScoresInfinity.pop_back();
    highScoresNamesInfinity.pop_back();
  }
  menu_result::showDeadMenu(place == 0);
}

}  // namespace

void endGame(DeathCause cause, const Planet* sun) {
  setScreen(MenuStatus::IngameDead);
  gameValues.deathCause = cause;
  setGameInactive();
  removeListeners();
  simClass::endSimulation();
  gameSupport::cancelTimer();
  // The report adds scoreToAdd to the score itself, so it has to run before endGame3 merges the
  // two.
  reportRunEnd();
  gameSupport::playSound(sounds.sound_death);
  gameSupport::stopCometSound();

  if (sun) {
    effectGravitronCollison(*sun);
  } else if (cause == DeathCause::FlyAway && gameValues.tutorialFlyAway > 0) {
    tutorials::showIngameFlyAwayTutorial();
  } else {
    if (cause == DeathCause::TimeOut) gameSupport::showEmptiness();
    endGame2();
  }
}

void endGame2() {
  // A run without a single hop gets no offer in either mode. The level limit applies to the story
  // alone, and goes by the player's progress rather than the level being played.
  if (gameValues.hops > 0 && (!isStoryMode() || gameValues.level >= FIRST_REBORN_LEVEL)) {
    megastore::showRebornIngame();
  } else {
    endGame3();
  }
}

void endGame3() {
  // Set before the music is asked for, as the tune is chosen by the screen that is up.
  setScreen(MenuStatus::DeadMenu);
  gameSupport::setAndPlayMusic();
  // Emptying both pending amounts keeps them from being booked twice. It also means that any
  // diamonds pending after settling come from the stars alone.
  gameValues.score += std::exchange(gameValues.scoreToAdd, 0);
  gameValues.diamonds += std::exchange(gameValues.diamondsToAdd, 0);
  gamecenter::setHighScore(gameValues.score);
  updateLifetimeBests();
  if (isStoryMode()) {
    settleStoryRun();
  } else {
    settleInfinityRun();
  }
}

}  // namespace game
