/*
 * Takes one press on a product through to its end: choosing the question, paying, applying the
 * item and giving control back. IAP_product_pressed_event closes the input lock and starts a
 * Purchase, whose begin either acts at once or opens a popup. Each popup callback holds a copy of
 * the Purchase and the step to run on Yes, while a No goes to decline. Payment changes
 * `gameValues` and the shared product row in place, after which the store buttons are refreshed.
 */
#include "shop/purchase/purchase.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics.h"
#include "gameplay/items.h"
#include "gameplay/rules.h"
#include "screens/menu.h"
#include "screens/menu_ingame.h"
#include "shop/megastore.h"
#include "shop/purchase/popup.h"
#include "shop/purchase/reborn_offer.h"
#include "shop/store/full_store.h"
#include "shop/wallet/quick_store.h"

namespace megastore {
namespace {

using in_app_purchase_popup::Question;

// The first match wins: a row of the Powerups tab is sorted by whether it has an upgrade level,
// and the character checks are never reached for it.
std::string_view getItemGroup(const Product& row) {
  if (row.list == StoreTab::Powerups) return row.upgrade ? "upgrades" : "powerups";
  if (row.skin) return "characters:costumes";
  if (row.isAccessories) return "characters:accessories";
  return row.pin ? "characters:heads" : "unknown:";
}

std::string purchaseArea() {
  if (isInMenu(MenuStatus::IngameFullStore)) return "megastoreIngame";
  if (isInMenu(MenuStatus::MenuFullStore)) return "megastore";
  return isInMenu(MenuStatus::DeadMenu) ? "resultScreen" : "ingame";
}

void reportPurchase(const Product& row, double price) {
  const std::string area = purchaseArea();
  const std::string id(row.shortId());
  const std::string_view group = getItemGroup(row);
  // The revenue is sent under two names, with area and group in opposite order, so it can be
  // totalled by either. The third event carries no money: its value is 0, and the item's id takes
  // the place of the area.
  analytics::newEvents({
      {fmt::format("store:revenue:{}:{}:{}", group, id, area), price, area},
      {fmt::format("store:revenuePerStoreType:{}:{}:{}", area, group, id), price, area},
      {fmt::format("store:boughtItemsIn:l{}", gameValues.levelSelected), 0, id},
  });
}

void reportUse(const Product& row) {
  const std::string mode = isStoryMode() ? "usedInStory" : "usedInInfinity";
  analytics::newEvent(
      {fmt::format("store:{}:{}:{}", getItemGroup(row), row.shortId(), mode), 1, mode});
}

// A second magnet or saving star would be wasted on top of the first.
bool isActivePowerup(const Product& row) {
  return (row.key == productKey::MAGNET && isMagnetActive()) ||
         (row.key == productKey::SAVING && gameValues.saving >= SAVING_ARMED);
}

// One press on an item, from its first question to the way back. The popups hold copies of it.
class Purchase {
 public:
  Purchase(Product& row, bool fromGame) : row_(&row), fromGame_(fromGame) {}

  // The order of the checks matters. Owned things act without a question, and units in stock come
  // before the price, so a player with 2 units and no diamonds is still asked to use one.
  void begin() const {
    if (row_->isSocial || row_->state > Ownership::NotOwned) {
      gameSupport::runItemEffect(row_->key);
      continueIAP();
    } else if (isForUseNow() && row_->bought > 0) {
      askToUse();
    } else if (!iap_list::isAffordable(*row_)) {
      // No step is needed, since this notice cannot be answered with Yes.
      ask(Question::NotEnoughDiamonds, nullptr);
    } else if (isForUseNow()) {
      ask(Question::BuyAndActivate, &Purchase::buyAndUse);
    } else {
      ask(Question::Buy, &Purchase::buyAndKeep);
    }
  }

 private:
  using Step = void (Purchase::*)() const;

  // Tests whether the product keeps a count at all, not whether the count is above zero: a count
  // of 0 passes here, and begin then offers to buy and use.
  bool isForUseNow() const { return row_->bought && !isFullStoreOpen() && !isActivePowerup(*row_); }
  bool isSkip() const { return row_->key == productKey::SKIP_OBJECTIVE; }

  // The callback copies the Purchase, because the one that asks is a temporary and is gone before
  // the player answers.
  void ask(Question question, Step onYes) const {
    in_app_purchase_popup::showAlert(
        *row_, question, [*this, onYes](bool isYes) { isYes ? (this->*onYes)() : decline(); });
  }

  void askToUse() const {
    if (!isSkip()) {
      // Here the unit stays in stock, as there is nothing left to skip.
      ask(Question::Activate, &Purchase::activate_IAPItem);
    } else if (gameSupport::allObjectivesCompleted()) {
      continueIAP();  // Paying for the skip has met an objective to spend diamonds.
    } else {
      ask(Question::SkipObjective, &Purchase::activate_IAPItem);
    }
  }

  void buyAndKeep() const {
    buy_itemWithDiamonds();
    continueIAP();
  }

  // A skip cannot be taken back, so it is confirmed once more.
  void buyAndUse() const {
    buy_itemWithDiamonds();
    updateValidProductButtons();
    isSkip() ? askToUse() : activate_IAPItem();
  }

  void buy_itemWithDiamonds() const {
    // Read once, so that the report, the deduction and the spending total all use the same number.
    const double price = iap_list::getProductPrice(*row_).value_or(0);
    reportPurchase(*row_, price);
    // The balance stops at zero: 30 diamonds less a price of 50 leaves 0, while the spending total
    // still grows by 50.
    gameValues.diamonds = std::max(gameValues.diamonds - price, 0.0);
    gameValues.spendDiamondsInStore += price;

    // A counted product gains its pack, so 1 in stock and a pack of 3 make 4. A product without a
    // count takes effect right here.
    if (row_->bought) {
      *row_->bought += row_->itemsInPack.value_or(0);
    } else {
      gameSupport::runItemEffect(row_->key);
    }
    const bool isRunUnderWay = !isInMenu(MenuStatus::MenuFullStore);
    if (isRunUnderWay) gameSupport::testObjective(ObjectiveKind::SpendDiamondsInStore);
  }

  // The reborn's effect takes its own unit, and goes on with the run itself.
  void activate_IAPItem() const {
    gameSupport::runItemEffect(row_->key);
    reportUse(*row_);
    if (row_->key == productKey::REBORN) return;
    // The effect has already run, so one unit is taken; the count cannot fall below 0.
    row_->bought = std::max(row_->bought.value_or(0) - 1, 0);
    continueIAP();
  }

  // For a run, the screen is set back to Playing before the run is resumed.
  void continueIAP() const {
    if (fromGame_) setScreen(MenuStatus::Playing);
    handBack();
    updateValidProductButtons();
  }

  void decline() const {
    // On the death screen a No also turns down the reborn offer, which then settles the run
    // instead of resuming it.
    isInMenu(MenuStatus::IngameDead) ? moveRebornButtonAndGotoMenu() : handBack();
  }

  void handBack() const { fromGame_ ? menu_ingame::event_resume() : menu::menu_set_active(); }

  // Not owned: the row must outlive every popup callback that holds a copy of this pointer.
  Product* row_;
  bool fromGame_;
};

}  // namespace

void IAP_product_pressed_event(Product& row, bool fromGame) {
  // Must come before begin, which may hand control back at once; closing the lock afterwards would
  // leave the menu shut.
  menu::menu_set_inactive();
  Purchase(row, fromGame).begin();
}

void updateValidProductButtons() {
  refreshQuickStore();
  refreshFullStore();
  updateMegastoreDiamondsCount();
}

}  // namespace megastore
