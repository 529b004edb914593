// The application's start, suspend, resume and exit.

#include "app/app.h"
#include "core/config.h"
#include "core/global_settings.h"
#include "core/startup.h"
#include "core/support/environment.h"
#include "gameplay/game.h"
#include "gameplay/items.h"
#include "gameplay/lifecycle/setup.h"
#include "gameplay/rules.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "gameplay/view/sky.h"
#include "online/gamecenter.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "screens/menu_ingame.h"
#include "screens/notification.h"
#include "screens/options/options.h"
#include "shop/megastore.h"

namespace game {
namespace {

// Lets the splash screen be drawn before the work begins.
constexpr double STAGE_TWO_DELAY = 100;
constexpr double WALLET_EXIT_TIME = 50;

struct State {
  bool saveLoaded = false;
  bool startupFinished = false;
};
constinit ModuleState<State> self;

void onStartupTasksDone() {
  if (self->saveLoaded && isRunUnderWay()) {
    gameSupport::nebulaColorReset(gameValues.levelSelected);
    menu_ingame::restoreSave();
    G_startup->fadeoutSplash();
  } else {
    gameValues.diamonds += std::exchange(gameValues.diamondsToAdd, 0);
    gameSupport::nebulaColorReset();
    gameValues.menuStatus = MenuStatus::MainMenu;
    menu::showMainMenu();
  }
  gameSupport::setAndPlayMusic();
  self->startupFinished = true;
}

void applyProfile() {
  gameSupport::setVolume(optionValues.sound_on == 1 ? defaultValues.sound_max_volume : 0);
  sky::setGfxDetails();
  setGameMode(gameValues.gameMode);
  gameSupport::setGameParamsBasedOnIAP();
  megastore::updateMegastoreDiamondsCount();
  gameSupport::dressCharacter();
}

void startupStageTwo() {
  init_globalSettings();
  initGame();
  self->saveLoaded = app::loadState();
  initGameAfterLoadState();
  applySaveFixups();
  gamecenter::init();
  if (support::isNetworkConnection()) initNetworkServices();
  applyProfile();
  G_startup->startCheck(onStartupTasksDone);
  G_startup->finishTask("preInit");
}

void onStart() {
  support::checkIfOtherAudioIsPlaying();
  timer::performWithDelay(
      STAGE_TWO_DELAY, [] { support::checkNetworkConnection(startupStageTwo, startupStageTwo); });
}

// The save comes first, so that it holds the screen as the player left it.
void onSuspend() {
  app::saveState();
  if (!isPlaying()) {
    pauseAllTransitions();
    return;
  }
  sky::starry_suspend();
  menu_ingame::event_pause();
  megastore::hideStoreButton(0, WALLET_EXIT_TIME);
  G_optionsClass->hide();
  menu_ingame::showResumeButton();
}

// The player may have signed in or out of the game service while the game was away.
void followGameServiceSignIn() {
  if (gamecenter::isUserConnected() == gamecenter::loggedIntoGC()) return;
  if (gamecenter::loggedIntoGC()) {
    gamecenter::logout();
  } else {
    gamecenter::connectToGamecenter();
  }
}

void onResume() {
  if (isAndroid) followGameServiceSignIn();
  if (isInMenu(MenuStatus::IngameMenu)) {
    sky::starry_resume();
    // A run that waits for an answer in the quick store needs no pause menu on top of that.
    if (!in_app_purchase_popup::isShown()) menu_ingame::event_pause();
    if (G_optionsClass->isMenuShown() && !is_parental_shown) G_optionsClass->toFront();
    notification::toFront();
  } else if (!isPlaying()) {
    resumeAllTransitions();
  }
}

}  // namespace

// Until start-up has finished there is nothing to save, and the screen state is only a loaded one:
// there is no run behind it to pause.
void onSystemEvent(SystemEvent event) {
  switch (event) {
    case SystemEvent::ApplicationStart: onStart(); break;
    case SystemEvent::ApplicationSuspend:
      if (self->startupFinished) onSuspend();
      break;
    case SystemEvent::ApplicationResume:
      support::checkIfOtherAudioIsPlaying();
      if (self->startupFinished) onResume();
      break;
    case SystemEvent::ApplicationExit:
      if (self->startupFinished) app::saveState();
      break;
  }
}

bool isStartupFinished() { return self->startupFinished; }

}  // namespace game
