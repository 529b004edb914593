// The main menu's comings and goings, and the way into a run.

#include "core/config.h"
#include "core/startup.h"
#include "core/support/animation.h"
#include "core/support/environment.h"
#include "core/text/localization.h"
#include "gameplay/game.h"
#include "gameplay/items.h"
#include "gameplay/menu_clouds.h"
#include "gameplay/sound.h"
#include "online/facebook_state.h"
#include "platform/native/native.h"
#include "screens/main_menu/scenery.h"
#include "screens/menu_map.h"
#include "screens/notification.h"
#include "screens/options/options.h"
#include "screens/play_button.h"
#include "shop/megastore.h"
#include "world/scene.h"

namespace menu {
namespace {

constexpr double PLANET_DISTANCE = 390;
constexpr double TALL_PLANET_DISTANCE = 470;

constexpr double HUD_FADE_TIME = 150;
constexpr double LOGO_DELAY = 300;
constexpr double LOGO_DELAY_AFTER_SPLASH = 450;
constexpr double SCENERY_DELAY_AFTER_SPLASH = 1000;
// Counted from the start of the scenery. The character's dive takes 1000 of it, so the buttons
// come 500 after the landing.
constexpr double BUTTONS_DELAY = 1500;
constexpr double WALLET_DELAY = 100;
constexpr double PLAY_FADE_TIME = 500;
constexpr double PLAY_BUTTON_MARGIN = 15;

constexpr double STORE_FADE_TIME = 150;
constexpr double STORE_FADE_DELAY = 100;
constexpr double STORE_ZOOM = 0.9;
constexpr double ZOOM_TIME = 500;

// Clearing the menu away, after a change of language or of profile.
constexpr double CLEAR_TIME = 250;
// Counted from the start of the clearing, so the screen rests empty for 500 after the fade of 250.
constexpr double PAUSE_AFTER_CLEARING = 750;

struct State {
  Ref<Button> playButton;
};
constinit ModuleState<State> self;

void event_goto_map() {
  hidePlayButton();
  hideLogo();
  menu_map::show();
}

void createPlayButton() {
  self->playButton = newPlayButton("play", event_goto_map);
  self->playButton->y = CONTENT_HEIGHT - mnu_button_height - PLAY_BUTTON_MARGIN;
  self->playButton->alpha = 0;
  self->playButton->isVisible = false;
}

void showPlayButton() {
  self->playButton->isVisible = true;
  support::animate(self->playButton,
                   {.scale = PLAY_BUTTON_SCALE, .alpha = 1, .time = PLAY_FADE_TIME});
}

// Runs when the play button has faded in. The input lock is opened here and not earlier, so a
// press cannot land on buttons that are still appearing.
void showButtons_step2() {
  megastore::showWalletNotification();
  menu_set_active();
  support::showNewVersionPopup();
}

void showButtons() {
  bottomMenuToFront();
  megastore::walletToFront();
  // This may run from a timer, and the player may have left the main menu by then. In that case no
  // button is shown and the lock is not opened.
  if (gameValues.menuStatus != MenuStatus::MainMenu) return;

  megastore::showStoreButton(WALLET_DELAY);
  G_optionsClass->show();
  G_facebookState->show();
  showPlayButton();
  timer::performWithDelay(PLAY_FADE_TIME, showButtons_step2);
}

// The setup parks the planet and the character at once, even if there is a delay. The dive, the
// fade and the planet's rise then start together.
void showMainMenuScenery(double delay) {
  setupHomePlanet();
  timer::performWithDelay(delay, landJumper);
  showMenuGroup(delay);
  showHomePlanet(delay);
  objectiveClass::showClouds();
  objectiveClass::slideinHalfClouds();
}

void zoomCamera(double scale) {
  transition::to(megaHackGroup, {.scale = scale, .time = ZOOM_TIME, .easing = easing::inOutQuad});
}

void clearScenery() {
  game::removeListeners();
  support::animateThenHide(menuGroup(),
                           {.alpha = 0, .time = CLEAR_TIME, .easing = easing::inOutQuad});
  hideLogo();
}

// Leaves the results for a run. The planet drops away while the character leaps off it. A
// continued run brings the store and options buttons back; a new one goes straight to startGame.
void leaveResults(bool continueRun) {
  hideHomePlanet();
  jumpJumper();
  if (!continueRun) return game::startGame();

  megastore::showStoreButton(WALLET_DELAY);
  G_optionsClass->show();
  game::continueGame();
}

}  // namespace

double planetDistance() { return isDisplayTall ? TALL_PLANET_DISTANCE : PLANET_DISTANCE; }

void startMenuListeners() { game::startMenuLoop(); }

// Has to run once before the other functions here, which use the groups and the button it makes
// without checking for them.
void create() {
  createBottomMenuBackground();
  createLogo();
  createMenuGroup();
  megastore::createWalletButton();
  createPlayButton();
}

// Builds up the main menu in steps while the lock is closed: the logo, then the scenery, then the
// buttons. The lock opens after 0 + 1500 + 500 = 2000, or after 3000 when coming from the splash
// screen, whose scenery waits another 1000.
void showMainMenu() {
  // The results screen has the planet, the character and the clouds in place already.
  const bool hasScenery = gameValues.menuStatus == MenuStatus::DeadMenu;
  setScreen(MenuStatus::MainMenu);
  // Closed until showButtons_step2 opens it.
  menu_set_inactive();
  startMenuListeners();

  transition::to(hudGroup, {.alpha = 0, .time = HUD_FADE_TIME, .easing = easing::inOutQuad});
  worldGroup->alpha = 0;
  megastore::updateMegastoreDiamondsCount();

  // Asked before the splash is told to hide, because the logo and the delays below depend on the
  // answer.
  const bool fromSplash = G_startup->isVisible();
  if (fromSplash) G_startup->hideSplash();
  showLogo(fromSplash ? LOGO_DELAY_AFTER_SPLASH : LOGO_DELAY, fromSplash);

  const double delay = fromSplash ? SCENERY_DELAY_AFTER_SPLASH : 0;
  if (!hasScenery) showMainMenuScenery(delay);
  timer::performWithDelay(delay + BUTTONS_DELAY, showButtons);
}

void hidePlayButton(double delay) {
  support::animateThenHide(self->playButton, {.alpha = 0, .time = PLAY_FADE_TIME, .delay = delay});
}

// The whole menu scene fades, planet included, but the band does not: it belongs to a group of its
// own.
void hideStuffToShowStore() {
  support::animateThenHide(menuGroup(),
                           {.alpha = 0, .time = STORE_FADE_TIME, .delay = STORE_FADE_DELAY});
  objectiveClass::slideinHalfClouds();
  hideLogo();
  zoomCamera(STORE_ZOOM);
}

// Reverses hideStuffToShowStore. The planet was not parked, so it fades in where it stood, without
// another landing. The buttons come last, and with them the lock opens after 500.
void showStuffBackFromStore() {
  menuGroup()->isVisible = true;
  support::animate(menuGroup(), {.alpha = 1, .time = STORE_FADE_TIME});
  hideBottomMenuBackground();
  showLogo(0);
  zoomCamera(1);
  objectiveClass::slideinHalfClouds();
  showButtons();
}

void event_play(bool continueRun) {
  // A second press while the run is starting or under way must not start another.
  if (isPlaying()) return;
  menu_set_inactive();
  physics::pause();
  megastore::updateMegastoreDiamondsCount();
  gameValues.musicID = MusicId::Normal;
  gameSupport::setAndPlayMusic();

  hideBottomMenuBackground();
  support::animateThenHide(menuGroup(),
                           {.alpha = 0, .time = cameraMoveTime, .easing = easing::inQuad});
  player->alpha = 0;

  // The main menu and the map lead into a new run. From the results, the run may also be
  // continued.
  if (isInMenu(MenuStatus::MainMenu) || isInMenu(MenuStatus::MapMenu)) {
    megastore::cancelWalletButtonNotification();
    game::startGame();
  } else if (isInMenu(MenuStatus::DeadMenu)) {
    leaveResults(continueRun);
  }
}

// The planet stays, still, behind the alert.
void hideMenuWhenLanguageSet() {
  // On the main menu the back key would close the alert below, and leave an empty screen.
  setScreen(MenuStatus::OptionsMenu);
  menu_set_inactive();  // Play would still open the map while it fades.
  game::removeListeners();
  hideLogo(CLEAR_TIME);
  support::animateThenHide(self->playButton, {.alpha = 0, .time = CLEAR_TIME});
  megastore::hideStoreButton(0, CLEAR_TIME);
  G_facebookState->hide();
  G_optionsClass->hide();
  // The alert waits until the fades have ended, with a pause of 500 after them.
  timer::performWithDelay(PAUSE_AFTER_CLEARING, [] {
    notification::showAlert(
        {.text = getTranslation("change_language_restart_app"), .onYes = native::requestExit});
  });
}

// Resets the progress to the given level and builds the main menu anew, so that the planet shows
// the objects of the new profile.
void lf_resetProfile(int level) {
  game::resetProfile(level);
  gameSupport::dressCharacter();  // Or the head that was worn would count as worn beside the first.
  // Must come before showMainMenu. If the status were still DeadMenu, it would take the scenery as
  // being in place and skip setupHomePlanet.
  setScreen(MenuStatus::MainMenu);
  menu_set_inactive();
  parkHomePlanet();
  clearScenery();
  // By then the old scene has faded out, so the planet's objects change out of sight.
  timer::performWithDelay(PAUSE_AFTER_CLEARING, showMainMenu);
}

}  // namespace menu
