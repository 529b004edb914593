// The hardware keys. The back key closes whatever is on top, or opens the options where nothing is.

#include <algorithm>

#include "core/config.h"
#include "gameplay/game.h"
#include "gameplay/input/input.h"
#include "online/social_post.h"
#include "platform/motion/timer.h"
#include "screens/map/level_map.h"
#include "screens/menu.h"
#include "screens/menu_ingame.h"
#include "screens/menu_map.h"
#include "screens/menu_result.h"
#include "screens/notification.h"
#include "screens/options/options.h"
#include "screens/panels/infinity_panel.h"
#include "screens/panels/level_panel.h"
#include "shop/megastore.h"

namespace game {
namespace {

constexpr double VOLUME_STEP = 0.1;
constexpr double ZOOM_STEP = 0.1;

// What the back key's rules ask about.
enum Condition : unsigned {
  MENU_OPEN = 1U << 0U,  // The input lock.
  ALERT = 1U << 1U,
  SHARE_SCREEN = 1U << 2U,
  FAN = 1U << 3U,
  PANEL = 1U << 4U,  // A level's or the endless mode's.
};

unsigned presentConditions() {
  const auto when = [](bool holds, Condition condition) { return holds ? condition : 0U; };
  return when(menu::isMenuActive(), MENU_OPEN) | when(is_confirm_shown, ALERT) |
         when(socialPost::isSocialPostScreenShown(), SHARE_SCREEN) |
         when(G_optionsClass->isExpanded(), FAN) |
         when(G_comLevelInfo->isVisible() || G_comInfinityInfo->isVisible(), PANEL);
}

// Dialogs are closed after the key event, not inside it.
void closeAlertThen(Action action) {
  timer::performWithDelay(0,
                          [action = std::move(action)] { notification::hideNotification(action); });
}

void closeShopPopup() { timer::performWithDelay(0, in_app_purchase_popup::hideNotificationForced); }
void closeAlert() { closeAlertThen(nullptr); }
void closeOptionsAlert() {
  closeAlertThen([] { G_optionsClass->setActive(); });
}

// The store takes no press until its dialogs have gone, and their going opens the lock again.
void closeStoreDialog() {
  menu::menu_set_inactive();
  closeShopPopup();
  closeAlert();
}

void closePauseDialog() {
  closeOptionsAlert();
  closeShopPopup();
}

void askToLeave() { G_optionsClass->event_exitGameButton(); }
void pressOptionsButton() { G_optionsClass->touchButton(); }
void closeOptionsPanel() { G_optionsClass->hideOptionsMenu(); }

void leavePauseMenu() {
  if (menu_ingame::isResumeState()) {
    menu_ingame::event_resumeGameAfterSave();
  } else {
    pressOptionsButton();
  }
}

struct BackRule {
  std::optional<MenuStatus> screen;  // Absent: any.
  unsigned required;
  unsigned forbidden;
  void (*action)();
};

// The first rule that applies acts.
constexpr BackRule BACK_RULES[] = {
    {MenuStatus::MainMenu, MENU_OPEN, ALERT, askToLeave},
    {MenuStatus::MainMenu, MENU_OPEN | ALERT, 0, closeAlert},
    {MenuStatus::MenuFullStore, MENU_OPEN, ALERT | SHARE_SCREEN, megastore::hide_full_store_event},
    {MenuStatus::MenuFullStore, ALERT, SHARE_SCREEN, closeStoreDialog},
    {MenuStatus::IngameFullStore, ALERT, SHARE_SCREEN, closeStoreDialog},
    {MenuStatus::OptionsMenu, MENU_OPEN | FAN, ALERT, pressOptionsButton},
    {MenuStatus::OptionsMenu, MENU_OPEN, FAN | ALERT, closeOptionsPanel},
    {MenuStatus::OptionsMenu, MENU_OPEN | FAN | ALERT, 0, closeOptionsAlert},
    {MenuStatus::MapMenu, MENU_OPEN, PANEL | ALERT, pressOptionsButton},
    {MenuStatus::MapMenu, MENU_OPEN | PANEL, ALERT, menu_map::levelClose},
    {MenuStatus::Playing, 0, 0, pressOptionsButton},
    {MenuStatus::IngameMenu, MENU_OPEN, ALERT, leavePauseMenu},
    {MenuStatus::IngameMenu, ALERT, 0, closePauseDialog},
    {MenuStatus::IngameFullStore, MENU_OPEN, SHARE_SCREEN, megastore::hide_full_store_event},
    {std::nullopt, SHARE_SCREEN, 0, socialPost::showPostingSuccessfull_hide},
    {MenuStatus::DeadMenu, MENU_OPEN, ALERT | SHARE_SCREEN, menu_result::event_mainmenu},
};

void onBack() {
  // The gate ends only through an answer, and what it guards must still be there afterwards.
  if (!isStartupFinished() || is_parental_shown) return;

  const unsigned conditions = presentConditions();
  const auto* rule = std::ranges::find_if(BACK_RULES, [conditions](const BackRule& candidate) {
    return (!candidate.screen || candidate.screen == gameValues.menuStatus) &&
           (conditions & candidate.required) == candidate.required &&
           (conditions & candidate.forbidden) == 0;
  });
  if (rule != std::end(BACK_RULES)) rule->action();
}

void zoomMapByKey(const std::string& key) {
  if (key == "-") G_comMap->deltaZ -= ZOOM_STEP;
  if (key == "+" || key == "=") G_comMap->deltaZ += ZOOM_STEP;
}

void stepVolume(bool isUp) {
  const double volume = audio::getMasterVolume();
  if (isUp && volume < 1) audio::setMasterVolume(volume + VOLUME_STEP);
  if (!isUp && volume > 0) audio::setMasterVolume(volume - VOLUME_STEP);
}

}  // namespace

bool onKeyEvent(const KeyEvent& event) {
  const std::string& key = event.keyName;
  const bool isDown = event.phase == KeyEvent::Phase::Down;

  if (!isDown && (key == "back" || (isSimulator && key == "q"))) onBack();
  if (isSimulator) zoomMapByKey(key);

  // The system gets the volume keys too.
  const bool isVolumeKey = key == "volumeUp" || key == "volumeDown";
  if (isVolumeKey && isDown) stepVolume(key == "volumeUp");
  return !isVolumeKey;
}

}  // namespace game
