// Starting a run, and going on with one after a reborn.

#include "core/global_settings.h"
#include "core/support/animation.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/hud/progress_bar.h"
#include "gameplay/rules.h"
#include "gameplay/run/run.h"
#include "gameplay/scene_fades.h"
#include "gameplay/view/camera.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "screens/options/options.h"
#include "screens/tutorials.h"
#include "shop/megastore.h"
#include "world/comet.h"
#include "world/level_definitions.h"
#include "world/scene.h"
#include "world/sim.h"

namespace game {
namespace {

// Sets a run going, either from scratch or after a reborn. A new run clears the old world, resets
// its values and only then builds planets, while a continued one skips the reset and the building
// and brings back the character, the camera and the timer. Both begin inactive, with the frame
// loop already running. A single timer later gives the run to the player or, for a new run, may
// open a tutorial card instead.
constexpr double FADE_IN_TIME = 1000;
constexpr double CARD_DELAY = cameraMoveTime * 0.5;
constexpr double CHARACTER_DELAY = 200;
constexpr double REBORN_POP_SCALE = 3;
constexpr double REBORN_POP_TIME = 350;
// Only has to last until the drop onto the home planet, which sets the objective's own time.
constexpr double INITIAL_FLYING_TIME = 1000;

struct State {
  // While this is false, drifting off the screen does not end the run.
  bool gameActive = false;
  TimerHandle opening;  // Hands the run to the player, or to its tutorial card.
};
constinit ModuleState<State> self;

void openAfter(double delay, Action action) {
  // At most one opening is pending. Without this, a restart during the wait would let the earlier
  // timer activate the new run too soon.
  timer::cancel(self->opening);
  self->opening = timer::performWithDelay(delay, std::move(action));
}

// The run may have been paused on the way, and is then the player's again when it resumes.
void handOverRun() {
  if (isPlaying()) setGameActive();
}

void resetRunValues() {
  GameValues& v = gameValues;
  // The first half-frame of a run is thus a physics one.
  v.frame = true;
  v.partGenerated = false;
  v.diamonds += std::exchange(v.diamondsToAdd, 0);  // A reward may still be on its way.
  v.approximateTimer = v.scoreToAdd = v.distance = v.longJump = 0;
  v.flyingTime = INITIAL_FLYING_TIME;
  // Both times come from gameParams, so the mode's tuning has to be in place by now.
  v.timer = gameParams.timerMax;
  v.timerAdd = gameParams.timerAdd;
  v.saving = v.savingIngame = v.savingPlanet = v.magnetIngame = v.blackhole = 0;
  v.savingPct = v.magnet = v.magnetPct = 0;
  v.cometState = CometState::None;

  gameSupport::resetGameStats();
  gameSupport::setObjectives();

  // The bests as they stood before this run. The max values are raised at its end, and the two can
  // then be compared.
  v.prev_maxCleanups = v.maxCleanups;
  v.prev_maxChains = v.maxChains;
  v.prev_maxHops = v.maxHops;
  v.prev_maxPlaytime = v.maxPlaytime;
}

void buildNewWorld() {
  // The frame loop calls these three hooks in every frame that gets to its end, so one left over
  // from the last run would go on working in the new world.
  setCometFunction(comet::nothing);
  setMagnetizeBigSavingIconFunction(noFunction);
  setMagnetizeBigMagnetIconFunction(noFunction);
  generateStartStagePlanets();
  // One planet beyond the home planet and the first target.
  generatePlanet(generator::Parts::Forbidden);
  playerClass::restartPlayer(playerClass::Restart::NewRun);
}

void fadeSceneIn() {
  gameSupport::resetHUD();
  gameSupport::showHideGame(1, FADE_IN_TIME);
  physics::start();
}

void enterPlay() {
  gameSupport::hideEmptiness();
  gameValues.cameraMoving = false;
  setScreen(MenuStatus::Playing);
}

void resetHudStatus() {
  G_progressBar->reset();
  G_objectiveState->reset();
  gameSupport::createScore();
  gameSupport::resetMagnetSavingIcons();
  hudGroup->status->alpha = 0;
  support::animate(hudGroup->status,
                   {.alpha = 1, .time = FADE_IN_TIME, .easing = easing::inOutQuad});
}

void showModeHud() {
  if (isStoryMode()) {
    gameSupport::showGameMode1HUD();
    G_progressBar->show();
    G_objectiveState->show();
  } else {
    gameSupport::showGameMode2HUD();
  }
}

bool isTutorialCardDue() {
  // The card belongs to the newest unlocked level only. tutorialShow holds the level whose card
  // was scheduled last, so restarting that level does not bring it up again.
  return isStoryMode() && levelParams.selected().tutorial &&
         gameValues.levelSelected == gameValues.levelUnlocked &&
         gameValues.levelSelected != gameValues.tutorialShow;
}

// A suspend may have paused the run already; the card then waits until play is back.
void showCardOncePlaying() {
  if (isPlaying()) {
    tutorials::show();
  } else {
    // Asks again through the shared timer, so a new start also ends this waiting.
    openAfter(1, showCardOncePlaying);
  }
}

void scheduleCardOrPlay() {
  if (isTutorialCardDue()) {
    gameValues.tutorialShow = gameValues.levelSelected;
    openAfter(CARD_DELAY, showCardOncePlaying);
  } else {
    // Only this branch hands the run over by itself; with a card due, no handover is scheduled
    // here.
    openAfter(cameraMoveTime, handOverRun);
    G_optionsClass->show();
    megastore::showStoreButton();
  }
}

void revealAuras() {
  for (const Ref<Sprite>& aura :
       {player->magnetEffect, player->savingstarEffect, player->takeEffect}) {
    // Shares the character's delay, so that the auras appear together with it.
    transition::to(aura, {.alpha = 1, .time = 1, .delay = CHARACTER_DELAY});
  }
}

}  // namespace

bool isRunUnderWay() {
  // A pause and a tutorial card still belong to the run, and the choice of music depends on that.
  return isPlaying() || isInMenu(MenuStatus::IngameMenu) || isInMenu(MenuStatus::Tutorial);
}

bool isGameActive() { return self->gameActive; }

void setGameActive() {
  self->gameActive = true;
  menu::menu_set_active();
}

void setGameInactive() {
  self->gameActive = false;
  menu::menu_set_inactive();
}

void startGame() {
  simClass::endSimulation();
  // Has to come before the fades below are started, or it would stop those as well.
  cancelAllTransitions();
  tutorials::destroyIngameTutorial();
  destroyAllPlanets();
  startGameListeners();
  setGameInactive();

  resetRunValues();
  buildNewWorld();
  fadeSceneIn();
  resetHudStatus();
  enterPlay();
  scheduleCardOrPlay();

  // A reborn's pop that was cancelled midway could have left another scale behind.
  player->setScale(1);
  support::animate(player, {.alpha = 1, .time = 1, .delay = CHARACTER_DELAY});
  revealAuras();
  showModeHud();
  reportRunStart();
}

void continueGame() {
  startGameListeners();
  setGameInactive();
  playerClass::restartPlayer(playerClass::Restart::Continue);
  // The flight that ended in death must not count towards a big jump at the next landing.
  gameValues.longJump = 0;
  moveCamera();
  fadeSceneIn();
  gameSupport::resumeTimer();
  enterPlay();

  player->isVisible = true;
  // The character starts unseen at three times its size, and after a delay of 200 shrinks to
  // normal within 350, which outBack lets overshoot slightly.
  player->alpha = 0;
  player->setScale(REBORN_POP_SCALE);
  support::animate(player, {.scale = 1,
                            .alpha = 1,
                            .time = REBORN_POP_TIME,
                            .delay = CHARACTER_DELAY,
                            .easing = easing::outBack});
  revealAuras();
  openAfter(cameraMoveTime, handOverRun);
}

}  // namespace game
