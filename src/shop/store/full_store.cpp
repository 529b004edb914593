/*
 * Opens the full store over a run, the main menu or the map, and later returns to the same place.
 * showFullStore looks the current screen up in ORIGINS, remembers it and runs its leave function
 * before building the panel, close button and preview. Closing empties the node references at
 * once, lets the nodes slide out, and after one BEAT runs the comeBack function of the remembered
 * origin. That origin is therefore the link between the two halves.
 */
#include "shop/store/full_store.h"

#include <fmt/format.h>

#include "core/analytics.h"
#include "core/support/animation.h"
#include "gameplay/hud.h"
#include "gameplay/menu_clouds.h"
#include "gameplay/scene_fades.h"
#include "online/facebook_state.h"
#include "platform/motion/timer.h"
#include "screens/map/level_map.h"
#include "screens/menu.h"
#include "screens/menu_ingame.h"
#include "screens/menu_map.h"
#include "screens/options/options.h"
#include "screens/panels/level_panel.h"
#include "screens/tutorials.h"
#include "shop/megastore.h"
#include "shop/store/character_preview.h"
#include "shop/store/store_panel.h"
#include "state/records.h"

namespace megastore {
namespace {

constexpr double PLAY_BUTTON_DELAY = 250;
constexpr double GAME_FADE_OUT_TIME = 250;
// The buttons' coming and going, and each stage of the way back, take this long.
constexpr double BEAT = 150;

constexpr double CLOSE_INSET = 28;
constexpr double CLOSE_SCALE = 0.9;
constexpr double CLOSE_HIDDEN_SCALE = 0.01;
constexpr double CLOSE_ICON_SCALE = 0.72;

// The nodes are null while the store is closed, or closing.
struct State {
  // Written by showFullStore and read again only when the store has closed.
  MenuStatus origin = MenuStatus::MainMenu;
  Ref<StorePanel> panel;
  Ref<Button> closeButton;
  Ref<CharacterPreview> preview;
};
constinit ModuleState<State> self;

void reportVisit(std::string_view from) {
  analytics::newEvent({fmt::format("store:visitedFrom:{}", from)});
}

// Freezes and fades out the run and clears its tutorial, quick store and level info from the
// screen. Whatever is hidden here has to be brought back by returnToPlay or by the resume that it
// triggers.
void leavePlay() {
  reportVisit(fmt::format("ingame:l{}", gameValues.levelSelected));
  setScreen(MenuStatus::IngameFullStore);
  showStoreButton();
  gameSupport::pauseGame();
  gameSupport::showHideGame(0, GAME_FADE_OUT_TIME);
  tutorials::hideIngameTutorial();
  hide_ingame_store();
  G_comLevelInfo->hide();
  menu::startMenuListeners();
  menu::menu_set_inactive();
}

void leaveMainMenu() {
  reportVisit("menu");
  setScreen(MenuStatus::MenuFullStore);
  menu::hideStuffToShowStore();
}

void leaveMap() {
  reportVisit("map");
  G_comMap->toBackground();
  setScreen(MenuStatus::MenuFullStore);
}

void returnToMap() {
  menu::hideBottomMenuBackground();
  menu_map::show();
}

// The game fades back in first, and the run stays paused for one more BEAT with the input lock
// closed.
void returnToPlay() {
  menu::hideBottomMenuBackground();
  menu::menu_set_inactive();
  gameSupport::showHideGame(1, BEAT, BEAT);
  tutorials::unhideIngameTutorial();
  timer::performWithDelay(BEAT, [] {
    // A suspend in the meantime has paused the run for the player to resume.
    if (isPlaying()) menu_ingame::event_resume();
  });
}

// A screen that the store opens from.
struct Origin {
  MenuStatus screen;
  void (*leave)();
  void (*comeBack)();
};

// Decides which screens have a store: one without a row here cannot open it. The two functions of
// a row belong together, the second undoing the first.
constexpr Origin ORIGINS[] = {
    {MenuStatus::Playing, leavePlay, returnToPlay},
    {MenuStatus::MainMenu, leaveMainMenu, menu::showStuffBackFromStore},
    {MenuStatus::MapMenu, leaveMap, returnToMap},
};

// An empty `screen` equals no entry and gives null, just like a screen that is not in the table.
const Origin* findOrigin(std::optional<MenuStatus> screen) {
  for (const Origin& origin : ORIGINS) {
    if (origin.screen == screen) return &origin;
  }
  return nullptr;
}

void createBackButton() {
  self->closeButton = newButton({.name = "close",
                                 .x = CONTENT_WIDTH - CLOSE_INSET,
                                 .y = CONTENT_HEIGHT - CLOSE_INSET,
                                 .scale = CLOSE_HIDDEN_SCALE,
                                 .icon = "icon_no",
                                 .iconScale = CLOSE_ICON_SCALE,
                                 .menuCheck = true,
                                 .eventOnRelease = hide_full_store_event});
  // The button starts tiny and transparent and waits one BEAT, so it appears after the panel has
  // begun to come in.
  self->closeButton->alpha = 0;
  support::animate(self->closeButton,
                   {.scale = CLOSE_SCALE, .alpha = 1, .time = BEAT, .delay = BEAT});
}

// Back to front: the lists slide away beneath the band at the bottom, the clouds' sparkles fall
// over the whole store, and the awning at the top stands in front of them all.
void showFullStorePart2() {
  self->panel = makeRef<StorePanel>();
  menu::showBottomMenuBackground();
  menu::bottomMenuToFront();
  walletToFront();

  createBackButton();
  // Stored before show is called, because previewFigure must already return it when the character
  // is dressed.
  self->preview = makeRef<CharacterPreview>();
  self->preview->show();

  objectiveClass::cloudsToFront();
  objectiveClass::showClouds();
  objectiveClass::slideinFullClouds();
  self->panel->show();  // Brings the awning to the front.
  // Needs the panel in place, since refreshFullStore skips a null one.
  updateValidProductButtons();
}

void hide_full_store_step2() {
  setScreen(self->origin);
  updateMegastoreDiamondsCount();
  // Cannot be null: the origin was taken from an entry of the same table. The screen is set first
  // because returnToPlay later checks that the run is the current screen.
  findOrigin(self->origin)->comeBack();
  cancelWalletButtonNotification();
}

}  // namespace

void showFullStore() {
  // A run in progress comes before the stored menu status.
  const Origin* origin = findOrigin(isPlaying() ? MenuStatus::Playing : gameValues.menuStatus);
  if (!origin) {
    menu::menu_set_active();
    return;
  }
  G_optionsClass->hide();
  G_facebookState->hide();
  menu::hidePlayButton(PLAY_BUTTON_DELAY);

  // Remembered before leave is called, which changes the current screen.
  self->origin = origin->screen;
  gameValues.store_lastOpenVersion = gameValues.store_dataVersion;
  origin->leave();
  showFullStorePart2();
}

// Each reference is emptied as its node starts to leave. A second press then stops at the first
// line, and refreshes treat the store as closed while it is still sliding out.
void hide_full_store_event() {
  if (!self->panel) return;
  menu::menu_set_inactive();
  support::animateThenRemove(std::exchange(self->closeButton, nullptr),
                             {.scale = CLOSE_HIDDEN_SCALE, .alpha = 0, .time = BEAT});
  std::exchange(self->preview, nullptr)->hide();
  std::exchange(self->panel, nullptr)->hide();
  timer::performWithDelay(BEAT, hide_full_store_step2);
}

void refreshFullStore() {
  if (self->panel) self->panel->refresh();
}

// Null while the store is closed or closing, so callers must check it.
const Figure* previewFigure() { return self->preview ? &self->preview->figure() : nullptr; }

}  // namespace megastore
