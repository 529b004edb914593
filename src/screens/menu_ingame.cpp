/*
 * Opens and closes the menu over a paused run, and rebuilds a saved run behind that same menu. A
 * pause stops the game, dims it and shows the panel of the current mode. From there the player
 * resumes, restarts or goes to the map, through callbacks that create hands to the options menu. A
 * restored run takes another way in: its world, HUD and music are put back first, then the menu
 * opens with a resume button, whose fade ends in the ordinary resume. The shown flag and that
 * button are the only state kept here.
 */
#include "screens/menu_ingame.h"

#include "core/support/animation.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/hud/progress_bar.h"
#include "gameplay/items.h"
#include "gameplay/menu_clouds.h"
#include "gameplay/rules.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "platform/motion/timer.h"
#include "screens/map/menu_background.h"
#include "screens/menu.h"
#include "screens/menu_map.h"
#include "screens/options/options.h"
#include "screens/panels/infinity_panel.h"
#include "screens/panels/level_panel.h"
#include "screens/play_button.h"
#include "screens/tutorials.h"
#include "shop/megastore.h"
#include "world/comet.h"
#include "world/scene.h"
#include "world/sim.h"

namespace menu_ingame {
namespace {

constexpr double DIMMED_ALPHA = 0.2;
constexpr double FADE_TIME = 250;
constexpr double RESUME_FADE_TIME = 150;
constexpr double RESTART_DELAY = 500;
constexpr double RESUME_BUTTON_MARGIN = 15;
constexpr int STORE_LESSON_LEVEL = 2;

struct State {
  bool isShown = false;
  Ref<Button> resumeButton;
};
constinit ModuleState<State> self;

bool isStoreLessonDue() {
  return gameValues.level == STORE_LESSON_LEVEL &&
         gameObjectives[ObjectiveKind::SpendDiamondsInStore].isActive();
}

void showIngameMenu() {
  self->isShown = true;
  menu::startMenuListeners();
  // The lock stays closed while the menu is put together, and is opened by the last call of this
  // function.
  menu::menu_set_inactive();
  setScreen(MenuStatus::IngameMenu);

  gameSupport::showHideGame(DIMMED_ALPHA, FADE_TIME);
  tutorials::hideIngameTutorial();
  menu::bottomMenuToFront();
  objectiveClass::showClouds();
  objectiveClass::slideinFullClouds();

  if (isStoryMode()) {
    G_comLevelInfo->show();
    if (isStoreLessonDue()) megastore::showWalletNotification();
  } else {
    G_comInfinityInfo->show();
  }
  menu::menu_set_active();
}

// The field is emptied before the button goes, so isResumeState answers false from then on.
void removeResumeButton() { support::remove(std::exchange(self->resumeButton, nullptr)); }

// Every way out of the pause menu comes through here.
void hideIngameMenu() {
  // Unless this is cleared, event_pause would return at once and the next pause would not open the
  // menu.
  self->isShown = false;
  removeResumeButton();
  G_comLevelInfo->hide();
  G_comInfinityInfo->hide();
}

// The part that restarting and going to the map share. The game fades out fully here, where a
// pause only dims it.
void abandonRun() {
  hideIngameMenu();
  gameSupport::cancelTimer();
  gameSupport::showHideGame(0, FADE_TIME);
  megastore::hide_ingame_store();
}

void event_restart() {
  simClass::endSimulation();
  setScreen(MenuStatus::MainMenu);
  // Until the run starts, the button would open the main menu's fan.
  G_optionsClass->hide();
  abandonRun();
  objectiveClass::hideClouds();
  gameValues.hops = 0;
  // Set before the music is started below, so that a run left during its hurry-up music does not
  // pass that choice on to the next one.
  gameValues.musicID = MusicId::Normal;
  gameSupport::setAndPlayMusic();
  // The wait of 500 is longer than the old run's fade of 250, so the new run starts after the old
  // one has gone.
  timer::performWithDelay(RESTART_DELAY, game::startGame);
}

void event_gotoMap() {
  abandonRun();
  gameSupport::hideEmptiness();
  G_progressBar->hide();
  G_objectiveState->hide();
  menu_map::show();
  gameSupport::setAndPlayMusic();
}

void restoreWorld() {
  // The present planets are cleared before the saved ones are generated, or the two sets would
  // mix.
  game::destroyAllPlanets();
  playerClass::restorePlayerValues();
  game::generateStartStagePlanetsFromSave();
  bonusClass::restoreBonusTable();
  simClass::restoreSimFromSave();
  gameSupport::finishInterruptedTeleport();
  game::setCometFunction(comet::nothing);

  tutorials::showIngameJumpTutorial();
  if (player->isOnPlanet > 0) game::moveCamera();
  transition::to(effectGroup, {.alpha = 1, .time = FADE_TIME, .easing = easing::inOutQuad});
}

void restoreHud() {
  gameSupport::resetTimerVisual();
  gameSupport::setTimerVisual();
  gameSupport::addScore(0);
  gameSupport::createScore();
  gameSupport::resetMagnetSavingIcons();
  gameSupport::restoreMagnetSavingIcons();
  // The endless mode has its own HUD and leaves here. The progress bar and the objective line are
  // shown for the story only.
  if (!isStoryMode()) return gameSupport::showGameMode2HUD();

  gameSupport::showGameMode1HUD();
  G_progressBar->reset();
  G_progressBar->show();
  G_objectiveState->reset();
  G_objectiveState->show();
}

void restoreMusic() {
  // The hurry-up music starts only with music switched on, a timer below LOW_TIME and that music
  // not yet playing. A timer of exactly LOW_TIME leaves the music as it is.
  if (optionValues.music_on != 1 || gameValues.timer >= LOW_TIME || hurryUpMusicPlaying) return;
  gameValues.musicID = MusicId::HurryUp;
  gameSupport::setAndPlayMusic();
}

}  // namespace

// The options menu must exist by now, since its callbacks are filled in here.
void create() {
  G_optionsClass->backToMapCallback = event_gotoMap;
  G_optionsClass->restartCallback = event_restart;
  G_optionsClass->resumeButtonCallback = event_resume;
}

// The window may regain the focus at any moment of the pause. Showing the menu a second time would
// open the input lock in mid-animation and lift the level's panel over whatever is in front of it.
void event_pause() {
  if (self->isShown) return;
  gameSupport::pauseGame();
  showIngameMenu();
}

void event_resume() {
  tutorials::hideIngameTimeOutTutorial();
  setScreen(MenuStatus::Playing);
  objectiveClass::hideClouds();
  hideIngameMenu();
  gameSupport::showHideGame(1, RESUME_FADE_TIME);
  G_optionsClass->show();
  megastore::showStoreButton();
  // The run goes on last, once the screen state is set, the menu is closed and the game's fade
  // back has been started.
  gameSupport::resumeGame();
}

void restoreSave() {
  game::removeListeners();
  restoreWorld();
  restoreHud();
  restoreMusic();
  G_comMenuBackground->hide();
  gameSupport::showGameBackground();
  // This also marks the menu as shown, so an event_pause that arrives while the restored run waits
  // does nothing.
  showIngameMenu();
  showResumeButton();
}

void showResumeButton() {
  // A repeated call replaces the button and does not leave two on the screen.
  removeResumeButton();
  const auto button = self->resumeButton = newPlayButton("resume", event_resumeGameAfterSave);
  // Half of the button's height is added to the margin because y is its middle: one that is 100
  // high gets a y of 65 above the bottom.
  button->y = CONTENT_HEIGHT - RESUME_BUTTON_MARGIN - button->contentHeight() / 2;
}

bool isResumeState() { return self->resumeButton != nullptr; }

// Needs the button from showResumeButton, as that is what it fades. The button is kept until
// event_resume runs at the end of the fade, and isResumeState stays true until then.
void event_resumeGameAfterSave() {
  menu::menu_set_inactive();
  support::animate(
      self->resumeButton,
      {.alpha = 0, .time = FADE_TIME, .easing = easing::inOutQuad, .onComplete = event_resume});
}

}  // namespace menu_ingame
