/*
 * Turns the objective of the selected story level into touches on the game's own controls.
 * `touchNextControl` looks at which menu is open and makes one move, so a purchase is spread over
 * several calls: the wallet, the tab, perhaps some drags, the buy button, the confirmation and the
 * close button. Nothing is remembered between calls; `neededProduct` works the need out again from
 * the game's state, and the errand ends when it finds none.
 */
#include "drive/game/errands.h"

#include <fmt/format.h>

#include "drive/screen_reader.h"
#include "gameplay/game.h"
#include "platform/display/display.h"
#include "shop/iap_list.h"
#include "world/level_definitions.h"
#include "world/player.h"

namespace drive::errands {
namespace {

// The store's list is clear of its tab bar and its buttons this far from the top and the bottom.
constexpr double LIST_MARGIN = 70;
constexpr int DRAG_FINGER = 1001;
constexpr int DRAG_FRAMES = 6;
constexpr double DRAG_STEP = 10;

bool isOpen(ObjectiveKind kind) {
  const Objective* open = openObjective();
  return open && open->kind == kind;
}

double priceOf(const Product& product) { return iap_list::getProductPrice(product).value_or(0); }

// A product without a price counts as 0 and so comes out cheapest; of two equal prices the first
// in the list stays.
const Product* cheapestPowerup() {
  const Product* cheapest = nullptr;
  for (const Product& product : iap_list::listOfProducts()) {
    if (product.bought && (!cheapest || priceOf(product) < priceOf(*cheapest))) cheapest = &product;
  }
  return cheapest;
}

const Product* neededProduct() {
  const Objective* open = openObjective();
  const Product* product = nullptr;
  if (isOpen(ObjectiveKind::SpendDiamondsInStore)) {
    if (gameValues.spendDiamondsInStore < open->param) product = cheapestPowerup();
  } else if (isOpen(ObjectiveKind::HopsWithCharacter)) {
    if (gameValues.player_head != open->param2) product = iap_list::find(*open->param2);
  }
  // An owned product is in reach whatever it costs. A null result also tells `shop` to close the
  // store.
  const bool isInReach =
      product && (product->state == Ownership::Owned || iap_list::isAffordable(*product));
  return isInReach ? product : nullptr;
}

void scrollDown(Driver& driver) {
  Point finger{display::contentWidth() / 2, display::contentHeight() / 2};
  driver.engine().touch(TouchEvent::Phase::Began, DRAG_FINGER, finger);
  // Six moves of 10 take the finger up by 60, with a frame after each so that the game sees a drag
  // and not a leap.
  for (int frame = 0; frame < DRAG_FRAMES; ++frame) {
    finger.y -= DRAG_STEP;
    driver.engine().touch(TouchEvent::Phase::Moved, DRAG_FINGER, finger);
    driver.frames(1);
  }
  driver.engine().touch(TouchEvent::Phase::Ended, DRAG_FINGER, finger);
}

bool shop(Driver& driver) {
  const Product* product = neededProduct();
  if (!product) return driver.press("close");
  // An open confirmation is answered before the tab and the buy button are looked at, since a
  // touch on that button may have raised it.
  if (is_confirm_shown) return driver.press("yes");
  if (gameValues.storeTab != product->list) {
    return driver.press(fmt::format("tab.{}", static_cast<int>(product->list)));
  }
  const std::string button = fmt::format("buy.{}", product->shortId());
  const std::optional<Bounds> box = findControl(button);
  if (box && box->centre().y < display::contentHeight() - LIST_MARGIN) return driver.press(button);
  scrollDown(driver);
  return true;
}

}  // namespace

const Objective* openObjective() {
  const Objective& objective = gameObjectives[levelParams.selected().objective];
  return isStoryMode() && objective.isActive() ? &objective : nullptr;
}

bool wantsReborn() {
  if (!isOpen(ObjectiveKind::UseReborn)) return false;
  const Product& reborn = iap_list::product(productKey::REBORN);
  return reborn.bought > 0 || iap_list::isAffordable(reborn);
}

bool wantsToShop() { return neededProduct() != nullptr; }

bool touchNextControl(Driver& driver) {
  if (isInMenu(MenuStatus::Tutorial)) return driver.press("resume");
  if (isInMenu(MenuStatus::IngameFullStore)) return shop(driver);
  if (isInMenu(MenuStatus::IngameDead)) {
    return wantsReborn() && driver.press(is_confirm_shown ? "yes" : "reborn");
  }
  // The wallet waits until the character stands, so a flight is not broken off for shopping.
  return isPlaying() && game::isGameActive() && player->isStanding() && wantsToShop() &&
         driver.press("wallet");
}

}  // namespace drive::errands
