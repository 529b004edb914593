/*
 * Leads from the level map through a panel into a run, or back. A chosen level is stored in
 * gameValues.levelSelected, the map moves to the background and the panel for the level or the
 * endless mode opens. Closing the panel brings the map back. Playing hides both, waits for the map
 * to fade, swaps the skies behind a captured picture and starts the run when that picture has
 * faded. The pan and zoom of the map are passed on to its background all the while. The map, both
 * panels and the options menu must exist before init connects them.
 */
#include "screens/menu_map.h"

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "gameplay/game.h"
#include "gameplay/menu_clouds.h"
#include "gameplay/rules.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "online/facebook_state.h"
#include "platform/display/display.h"
#include "platform/motion/timer.h"
#include "screens/map/level_map.h"
#include "screens/map/menu_background.h"
#include "screens/menu.h"
#include "screens/options/options.h"
#include "screens/panels/infinity_panel.h"
#include "screens/panels/level_panel.h"
#include "shop/megastore.h"

namespace menu_map {
namespace {

constexpr double WALLET_TIME = 250;
constexpr double SWIRL_DELAY = 500;  // The map has faded by then.
constexpr double SWIRL_TIME = 1000;
constexpr double SWIRL_INTENSITY = 5;

void showCornerButtons() {
  G_facebookState->show();
  G_optionsClass->show();
}

void hideCornerButtons() {
  G_facebookState->hide();
  G_optionsClass->hide();
}

void hidePanels() {
  G_comLevelInfo->hide();
  G_comInfinityInfo->hide();
}

void openInfinityPanel() {
  // The endless mode brings no level of its own, so the player's current one is stored. The run's
  // sky is later coloured by it.
  gameValues.levelSelected = gameValues.level;
  game::setGameMode(GameMode::Infinity);
  G_comInfinityInfo->show();
}

void openLevelPanel(int level) {
  // Stored before setObjectives, which is not handed the level.
  gameValues.levelSelected = level;
  gameSupport::setObjectives();
  game::setGameMode(GameMode::Story);
  G_comLevelInfo->show();
}

void levelSelected(int level) {
  // A level beyond the player's only gets the input lock opened again: at level 7, choosing 7
  // opens a panel and choosing 8 does not. LEVEL_INFINITY has to pass the same test, so it must
  // not be above the player's level.
  if (level <= gameValues.level) {
    objectiveClass::slideinFullClouds();
    megastore::hideStoreButton(0, WALLET_TIME);
    G_comMap->toBackground();
    hideCornerButtons();
    level == LevelMap::LEVEL_INFINITY ? openInfinityPanel() : openLevelPanel(level);
  }
  menu::menu_set_active();
}

// The sky of the run is put up behind a picture of the map's sky, which then swirls away.
void swirlIntoRun() {
  // Captured before the skies are swapped, or the picture would already show the sky of the run.
  const auto picture = display::captureScreen();
  picture->filter = {Filter::Kind::Swirl, 0};

  gameSupport::nebulaColorReset(gameValues.levelSelected);
  G_comMenuBackground->hide();
  gameSupport::showGameBackground();
  gameSupport::playSound(sounds.sound_black_hole);

  support::animateThenRemove(
      picture, {.alpha = 0, .time = SWIRL_TIME, .easing = easing::inOutQuad, .onComplete = [] {
                  menu::event_play();
                }});
  // The swirl goes to 5 or -5, so its direction varies. It is 1 shorter than the fade, so that it
  // has ended when the picture is removed.
  transition::to(picture, {.filterAmount = SWIRL_INTENSITY * support::randomSign(),
                           .time = SWIRL_TIME - 1,
                           .easing = easing::inOutQuad});
}

void levelPlay() {
  objectiveClass::hideClouds();
  G_comMap->hide();
  hidePanels();
  timer::performWithDelay(SWIRL_DELAY, swirlIntoRun);
}

void backToMainmenu() {
  hideCornerButtons();
  G_comLevelInfo->hide();
  G_comMap->hide();
  menu::showMainMenu();
}

void mapPositionScaleUpdate(Point step, double scale) {
  G_comMenuBackground->translate(step);
  G_comMenuBackground->scale(scale);
}

}  // namespace

void init() {
  G_comMap->positionScaleUpdateCallback = mapPositionScaleUpdate;
  G_comMap->setAllLevelsSelectCallback(levelSelected);
  G_comLevelInfo->playCallback = G_comInfinityInfo->playCallback = levelPlay;
  G_comLevelInfo->closeCallback = G_comInfinityInfo->closeCallback = levelClose;
  G_optionsClass->backToMenuCallback = backToMainmenu;
}

void show() {
  setScreen(MenuStatus::MapMenu);
  menu::hideHomePlanet();
  megastore::showStoreButton();
  objectiveClass::slideinHalfClouds();
  gameSupport::hideGameBackround(0);
  G_comMenuBackground->show();
  showCornerButtons();

  // A newly unlocked level is handed to the map once. With level 4 and levelUnlocked 5, the map is
  // shown with 5 and only then does level become 5, so the next visit takes the other branch.
  if (gameValues.levelUnlocked > gameValues.level) {
    gameSupport::nebulaColorCrossfade(LevelMap::UNLOCK_TIME);
    G_comMap->show(gameValues.levelUnlocked);
    gameValues.level = gameValues.levelUnlocked;
  } else {
    gameSupport::nebulaColorCrossfade();
    G_comMap->show();
  }
}

// Takes back what levelSelected did: full clouds become half clouds again, and the map, the corner
// buttons and the store button return.
void levelClose() {
  objectiveClass::slideinHalfClouds();
  hidePanels();
  G_comMap->show();
  showCornerButtons();
  megastore::showStoreButton(0, WALLET_TIME);
  menu::menu_set_active();
}

}  // namespace menu_map
