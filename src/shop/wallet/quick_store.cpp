/*
 * Fans out an icon for each powerup that suits the current mode, and turns a press on one into a
 * paused game, the in-game menu and a purchase. The group in self->ingame_store is both the fan
 * and the sign that it is open: showing fills it, hiding empties it, and refreshing does nothing
 * without it. While icons come in, the menu input lock is closed, and takesPresses() refuses
 * presses until it opens again.
 */
#include "shop/wallet/quick_store.h"

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "core/ui/press_feedback.h"
#include "gameplay/hud.h"
#include "gameplay/rules.h"
#include "gameplay/scene_fades.h"
#include "screens/menu.h"
#include "screens/tutorials.h"
#include "shop/items/item_icon.h"
#include "shop/megastore.h"
#include "shop/purchase/purchase.h"
#include "state/records.h"

namespace megastore {
namespace {

constexpr double ORIGIN_X = 20;
constexpr double ORIGIN_LIFT = 18;
constexpr double ARC_RADIUS = 50;
constexpr IconParams ICON_LOOK{.scale = 0.75, .iconScale = 0.7};
constexpr double LONE_ICON_HEADING = 45;

constexpr double FAN_TIME = 150;
constexpr double FAN_STAGGER = 50;
constexpr double CLOSED_X = -50;
constexpr double CLOSE_TIME = 200;

constexpr double DIMMED_GAME_ALPHA = 0.2;
constexpr double DIM_TIME = 250;

struct State {
  Ref<GroupOf<ItemIcon>> ingame_store;  // Null while closed.
};
constinit ModuleState<State> self;

// Works on its own copy, so erasing leaves the store's table alone and the rows keep their order.
// In story mode the rows marked Story or Both remain.
std::vector<Product*> offeredRows() {
  const auto mode = isStoryMode() ? QuickStoreModes::Story : QuickStoreModes::Infinity;
  std::vector<Product*> rows = iap_list::store_sortTable(StoreTab::Powerups);
  std::erase_if(rows, [mode](const Product* row) {
    return row->ingameStore != mode && row->ingameStore != QuickStoreModes::Both;
  });
  return rows;
}

// The mirror image of the options' fan; `number` counts from 1.
Point arcPosition(int number, int count) {
  if (count == 1) return support::headingVector(LONE_ICON_HEADING) * ARC_RADIUS;
  const Point place = support::getCirclePosition(count, number, ARC_RADIUS);
  return {-place.x, place.y};
}

bool takesPresses(const TouchEvent& /*event*/) {
  return menu::isMenuActive() && (isPlaying() || isInMenu(MenuStatus::IngameMenu));
}

void ingame_store_button_event(Product& row) {
  // Tested before anything is paused, so a press with no objective left to skip leaves the game as
  // it was.
  if (row.key == productKey::SKIP_OBJECTIVE && gameSupport::allObjectivesCompleted()) return;
  // Taken before the game is paused and the screen changes, because the purchase is told where the
  // press came from.
  const bool fromGame = isPlaying();
  gameSupport::pauseGame();
  menu::startMenuListeners();
  menu::menu_set_inactive();
  setScreen(MenuStatus::IngameMenu);
  gameSupport::showHideGame(DIMMED_GAME_ALPHA, DIM_TIME);
  tutorials::hideIngameTutorial();
  hide_ingame_store();
  IAP_product_pressed_event(row, fromGame);
}

Ref<ItemIcon> newQuickIcon(Product& row) {
  // The release callback below refers to the row itself, so the Product must outlive its icon.
  auto icon = makeRef<ItemIcon>(row, ICON_LOOK);
  icon->alpha = 0;
  support::makePressable(icon, {.name = "quick." + std::string(row.shortId()),
                                .isEnabled = takesPresses,
                                .onRelease = [&row] { ingame_store_button_event(row); }});
  return icon;
}

}  // namespace

void show_ingame_store() {
  if (self->ingame_store) return;
  const std::vector<Product*> rows = offeredRows();
  // With no icons there is no last tween to open the lock, so it is opened at once.
  rows.empty() ? menu::menu_set_active() : menu::menu_set_inactive();

  self->ingame_store = makeRef<GroupOf<ItemIcon>>();
  self->ingame_store->setPosition({ORIGIN_X, CONTENT_HEIGHT - ORIGIN_LIFT});
  const int count = static_cast<int>(rows.size());
  int number = 0;
  for (Product* row : rows) {
    const Point place = arcPosition(++number, count);
    const bool isLast = number == count;
    // Each icon starts 50 after the one before, so the last also ends last: with four icons, at 4
    // * 50 + 150 = 350.
    support::animate(self->ingame_store->insert(newQuickIcon(*row)),
                     {.x = place.x,
                      .y = place.y,
                      .alpha = 1,
                      .time = FAN_TIME,
                      .delay = FAN_STAGGER * number,
                      .easing = easing::inOutQuad,
                      .onComplete = isLast ? menu::lateOpening() : Action()});
  }
}

// The icons' tweens are left to run out: the last of them opens the menu input lock.
void hide_ingame_store() {
  // Emptying the state first marks the fan as closed at once, so show_ingame_store() can build a
  // new one while this one slides out. The callback's reference keeps the old group until its
  // removal.
  const Ref<Group> store = std::exchange(self->ingame_store, nullptr);
  support::animate(store, {.x = CLOSED_X,
                           .time = CLOSE_TIME,
                           .easing = easing::inOutQuad,
                           .onComplete = [store] { store->removeSelf(); }});
}

void refreshQuickStore() {
  if (!self->ingame_store) return;
  self->ingame_store->forEach([](ItemIcon& icon) { icon.showStockOrPrice(); });
}

}  // namespace megastore
