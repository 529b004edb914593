/*
 * Builds the scrollable list of one store tab and keeps its rows in step with the products.
 * StoreList stacks headings and rows downwards from its origin, and each StoreRow derives its icon
 * and button from its product whenever refresh runs. A press goes through the parental gate where
 * the product asks for it, and then to the purchase flow, which triggers a refresh of the open
 * store. Rows hold references to the shared products, which must outlive them.
 */
#include "shop/store/store_list.h"

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/ui/press_feedback.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "shop/items/item_texts.h"
#include "shop/parental_check.h"
#include "shop/purchase/purchase.h"
#include "shop/store/full_store.h"
#include "shop/store/scroller.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"

namespace megastore {
namespace {

// A centred row leaves 15 free on either side of the panel.
constexpr double ROW_WIDTH = STORE_PANEL_WIDTH - 30;
constexpr double ROW_HEIGHT = 80;
constexpr double HEADING_HEIGHT = 35;
constexpr double ROW_GAP = 5;
constexpr Color ROW_SHADE = Color::grey(0.7);

constexpr double HEADING_WIDTH = 185;
constexpr Color HEADING_COLOR = Color::bytes(255, 222, 115);
constexpr Point FLOURISH_SIZE{40, 14};
constexpr double FLOURISH_DISTANCE = 27;

constexpr double PICTURE_X = 39;
constexpr double TEXT_X = 79;
constexpr double TEXT_WIDTH = 140;
constexpr double BUTTON_X = 248;
constexpr double TITLE_SHARE = 0.3;  // Of the row's height, from its top.
constexpr double DESCRIPTION_DROP = 30;
constexpr Color DESCRIPTION_COLOR = Color::bytes(190, 190, 230);

constexpr double DISABLED_ALPHA = 0.5;

Ref<Group> newHeading(const Product& product) {
  auto heading = display::newGroup();
  const auto title = heading->insert(bmf_new::newString({.text = nameOf(product),
                                                         .scale = fontScoreTableBig,
                                                         .maxWidth = HEADING_WIDTH,
                                                         .color = HEADING_COLOR,
                                                         .blendMode = BlendMode::Normal}));
  for (const double side : {-1, 1}) {
    const auto flourish = heading->insert(
        display::newImageRect("images/store_flourish.png", FLOURISH_SIZE.x, FLOURISH_SIZE.y));
    // The title's width is multiplied by its scale to get its size on screen: a width of 200 at
    // scale 0.5 puts the flourishes at -77 and 77. The same sign mirrors the left one.
    flourish->x = side * (title->width() * title->xScale / 2 + FLOURISH_DISTANCE);
    flourish->xScale = side;
  }
  return heading;
}

void fullStoreProductButton_event(Product& product) {
  // Captures the product by reference, since the gate may run the action only later, after this
  // function has returned.
  const Action purchase = [&product] { IAP_product_pressed_event(product); };
  product.parentalCheck ? parentalCheck::guard(purchase) : purchase();
}

}  // namespace

// The origin of a row is its left edge at half height, so x positions count from the left and y
// positions from the middle. The texts, button and icon must exist before the closing refresh,
// which changes the last two.
StoreRow::StoreRow(Product& product, double height) : product_(product) {
  const auto background =
      insert(support::newImageRectFromSprite(menu_SS, "line_background2x", ROW_WIDTH, height));
  background->x = ROW_WIDTH / 2;
  background->fillColor = ROW_SHADE;
  background->blendMode = BlendMode::Multiply;

  addTexts(height);
  addButton();
  // The price is placed relative to the icon, so the icon's own x is taken off: 248 - 39 = 209
  // puts it in line with the button.
  icon_ = insert(makeRef<ItemIcon>(product, IconParams{.rowPriceX = BUTTON_X - PICTURE_X}));
  icon_->x = PICTURE_X;
  icon_->showPrice(!product.priceDiamonds.empty());
  icon_->addUpgradeMarker();
  refresh();
}

// Updates the icon first and then picks one state for the button. It can run any number of times,
// as it reads everything afresh from the product.
void StoreRow::refresh() {
  if (product_.isAcquired()) icon_->hideSaleIcon();
  if (product_.bought) icon_->setCount(*product_.bought);
  if (product_.upgrade) {
    icon_->setLevel(*product_.upgrade);
    icon_->setRowPriceDiamonds(iap_list::getProductPrice(product_));
  }

  // Checked before the price, so that a finished upgrade cannot be bought again however many
  // diamonds there are. Products without these optional values fail both tests and move on.
  if (product_.usedOnce == true || product_.upgrade >= MAX_UPGRADE_LEVEL) {
    setUpgradeButtonDisabled();
  } else if (product_.list == StoreTab::Diamonds) {
    // The balance plays no part for the Diamonds tab; a row there is open unless it is explicitly
    // disabled.
    setPressable(product_.disabled != true);
  } else if (product_.state > Ownership::NotOwned) {
    refreshCharacter();
  } else {
    setPressable(iap_list::isAffordable(product_));
  }
}

void StoreRow::addTexts(double height) {
  const auto title = insert(bmf_new::newString(
      {.text = nameWithPackOf(product_), .scale = fontScaleNormal, .maxWidth = TEXT_WIDTH}));
  title->anchorX = 0;
  // For a row 80 high this gives (0.3 - 0.5) * 80 = -16, which is 24 below the top edge.
  title->setPosition({TEXT_X, (TITLE_SHARE - 0.5) * height});

  const auto description = insert(bmf_new::newParsedString({.text = descriptionOf(product_),
                                                            .scale = fontScaleSmall,
                                                            .maxWidth = TEXT_WIDTH,
                                                            .color = DESCRIPTION_COLOR}));
  // Half the height is taken off so that short and long descriptions share the same middle, 30
  // below the title.
  description->setPosition({TEXT_X, title->y + DESCRIPTION_DROP - description->height() / 2});
}

void StoreRow::addButton() {
  buyButton_ = insert(sprites::newSprite(menu_SS, product_.buyButton.value_or("icon_buy")));
  buyButton_->x = BUTTON_X;
  // Evaluated at each touch, not when the row is built. The band check matters because a button
  // can be scrolled beneath the awning or the bottom band, where it must not react.
  const auto isEnabled = [this](const TouchEvent& event) {
    return isPressable_ && isInListBand(event) && menu::isMenuActive() && isFullStoreOpen();
  };
  support::makePressable(buyButton_,
                         {.name = "buy." + std::string(product_.shortId()),
                          .isEnabled = isEnabled,
                          .onRelease = [this] { fullStoreProductButton_event(product_); }});
}

// An accessory can be taken off again; a costume or a head only gives way to another.
void StoreRow::refreshCharacter() {
  const bool isWorn = product_.state == Ownership::Worn;
  const bool staysOn = isWorn && !product_.isAccessories;
  // Also switches the glow off when the player has changed to something else.
  icon_->showGlow(staysOn);
  if (staysOn) {
    setUpgradeButtonDisabled();
    return;
  }
  // Wearing is a toggle here: a worn accessory shows the sign for taking it off, an owned but
  // unworn item its own button or the default one.
  buyButton_->setSequence(isWorn ? "icon_select" : product_.buyButton.value_or("icon_default"));
  icon_->showPrice(false);
  setPressable(true);
}

// The dimming and the flag that the button's touch check reads are set together, so a row that
// looks disabled is disabled.
void StoreRow::setPressable(bool isPressable) {
  isPressable_ = isPressable;
  buyButton_->alpha = isPressable ? 1 : DISABLED_ALPHA;
}

// Serves finished upgrades, items used once and the costume or head being worn: a tick without a
// price that cannot be pressed.
void StoreRow::setUpgradeButtonDisabled() {
  buyButton_->setSequence("icon_yes");
  icon_->showPrice(false);
  setPressable(false);
}

StoreList::StoreList(StoreTab tab) {
  for (Product* product : iap_list::store_sortTable(tab)) {
    const double height =
        product->height.value_or(product->isHeading() ? HEADING_HEIGHT : ROW_HEIGHT);
    // `length_` is the top of the next entry. A heading of 35 has its middle at 17.5 and moves the
    // top to 40; a row of 80 then has its middle at 80 and moves it to 125. The gap after the last
    // entry is counted too.
    const double middle = length_ + height / 2;
    if (product->isHeading()) {
      insert(newHeading(*product))->y = middle;
    } else {
      // Only rows are remembered, as headings have nothing to refresh. Half the width is taken off
      // because a row's origin is its left edge while the list is centred on its own.
      rows_.push_back(insert(makeRef<StoreRow>(*product, height)));
      rows_.back()->setPosition({-ROW_WIDTH / 2, middle});
    }
    length_ += height + ROW_GAP;
  }
}

// Updates the existing rows only; their order and number stay as they were when the list was
// built.
void StoreList::refresh() {
  for (const Ref<StoreRow>& row : rows_) row->refresh();
}

}  // namespace megastore
