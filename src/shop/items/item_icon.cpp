/*
 * Builds an item's icon in layers: medallion and glow, picture, level bar for an upgrade, then
 * badges for count, price and sale. The constructor fills them from the product; a full-store row
 * keeps its price beside the count, while elsewhere one last step settles what shows in the shared
 * place below the picture. Setters change the badges later without touching the product. The icon
 * holds only a reference to the product, which must outlive it, and the two sample icons at the
 * end override the badges to get a fixed look.
 */
#include "shop/items/item_icon.h"

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "platform/display/display.h"
#include "shop/items/item_picture.h"
#include "shop/megastore.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"

namespace megastore {
namespace {

constexpr double GLOW_SCALE = 0.7;
constexpr Color GLOW_COLOR = Color::bytes(200, 235, 255);
constexpr double SMALL_ANIMATION_DROP = 6;
constexpr Point SALE_POSITION{-23, -23};
constexpr Point BARE_COUNT_POSITION{28, -26};

constexpr double UPGRADE_PICTURE_SCALE = 0.75;
constexpr double UPGRADE_PICTURE_Y = -0.15 * BACKDROP_RADIUS;
constexpr double MARKED_PICTURE_Y = -10;
constexpr Point MARKER_POSITION{-19, -3};
constexpr double MARKER_SIZE = 17;

constexpr Point BAR_SIZE{40, 6};
constexpr double BAR_Y = 12;
constexpr Color BAR_BACK_COLOR{0.18, 0.18, 0.42};
constexpr Color BAR_COLOR{0.35, 0.9, 0.3};

constexpr double BADGE_Y = 29;
constexpr double COUNT_MAX_WIDTH = 20;
constexpr double PRICE_MAX_WIDTH = 32;
constexpr double SIGN_SIZE = 16;

constexpr int SAMPLE_LEVEL = 7;

Ref<Group> newBadge(Point position) {
  auto badge = display::newGroup();
  badge->setPosition(position);
  return badge;
}

// It grows from its left end.
Ref<Rect> newBar(Color color) {
  // With the anchor at the left edge, x = -20 makes the 40-wide bar span -20 to 20, and scaling it
  // moves only the right end.
  auto bar = display::newRect({-BAR_SIZE.x / 2, BAR_Y}, BAR_SIZE.x, BAR_SIZE.y);
  bar->anchorX = 0;
  bar->fillColor = color;
  return bar;
}

}  // namespace

ItemIcon::ItemIcon(const Product& product, const IconParams& params) : product_(product) {
  setScale(params.scale);
  addBackdrop(params.iconScale);
  addPicture(params.iconScale);
  // Has to come before the count badge, whose first call to `setLevel` also sizes this bar.
  if (product.iconUpgrade) addLevelBar();
  addCountBadge({0, BADGE_Y * params.iconScale});
  addPriceBadge({params.rowPriceX.value_or(0), BADGE_Y * params.iconScale});
  if (product.isSale != SaleBadge::None && !product.isAcquired()) addSaleIcon(params.iconScale);
  // Comes last because it shows, hides and moves badges and the picture, which must all exist by
  // then.
  if (!params.rowPriceX) chooseOneBadge(params.iconScale);
}

void ItemIcon::setCount(int count) { rowIconCount_->setText(std::to_string(count)); }

void ItemIcon::setLevel(int level) {
  setCount(level);
  // The 1.0 forces a floating-point division; in integers each level below the highest would give
  // an empty bar.
  if (upgradeBar_) upgradeBar_->xScale = 1.0 * level / MAX_UPGRADE_LEVEL;
}

// The sign and the number are centred on the badge together.
void ItemIcon::setRowPriceDiamonds(std::optional<double> price) {
  rowPrice_->setText(price ? numberText(*price) : getTranslation("store_notavailable_price"));
  // For a number 24 wide, the text centred at 8 covers -4 to 20 and the sign centred at -12 covers
  // -20 to -4, so the pair spans -20 to 20. Without a price the text stands alone in the middle.
  rowPrice_->x = price ? SIGN_SIZE / 2 : 0;
  // The text must already be set, since its width decides where the sign goes.
  rowPriceDiamondIcon_->x = -rowPrice_->width() * rowPrice_->xScale / 2;
  rowPriceDiamondIcon_->isVisible = price.has_value();
}

// A stock of 3 shows the count and hides the price; 0 does the reverse. Rows without a stock keep
// their badges as they are.
void ItemIcon::showStockOrPrice() {
  if (!product_.bought) return;
  setCount(*product_.bought);
  showCount(product_.bought > 0);
  showPrice(product_.bought == 0);
}

void ItemIcon::hideSaleIcon() {
  if (saleIcon_) saleIcon_->isVisible = false;
}

void ItemIcon::addUpgradeMarker() {
  if (!product_.iconUpgrade) return;
  // Sets the height anew instead of shifting it: from -4.8 to -10 at full size, each plus the
  // row's own offset.
  rowIcon_->y = MARKED_PICTURE_Y + product_.iconDeltaY;
  insert(support::newImageRectFromSprite(menu_SS, *product_.iconUpgrade, MARKER_SIZE, MARKER_SIZE))
      ->setPosition(MARKER_POSITION);
}

void ItemIcon::addBackdrop(double iconScale) {
  insert(sprites::newSprite(items_SS, "medallion"))->setScale(iconScale);

  glow_ = insert(sprites::newSprite(planets_SS, "planet_glow"));
  glow_->setScale(GLOW_SCALE * iconScale);
  glow_->blendMode = BlendMode::Add;
  glow_->fillColor = GLOW_COLOR;
  showGlow(false);
}

void ItemIcon::addPicture(double iconScale) {
  rowIcon_ = insert(newItemPicture(product_));
  // An upgrade's picture is smaller and set higher, which leaves room for the level bar across the
  // medallion.
  rowIcon_->setScale(iconScale * (product_.iconUpgrade ? UPGRADE_PICTURE_SCALE : 1));
  rowIcon_->y = product_.iconDeltaY;
  if (product_.iconUpgrade) rowIcon_->y += UPGRADE_PICTURE_Y;
  // Only animated pictures on a resized icon are lowered, by 3 at half size for example.
  if (product_.iconSpriteSheet && iconScale != 1) rowIcon_->y += SMALL_ANIMATION_DROP * iconScale;
}

void ItemIcon::addLevelBar() {
  insert(newBar(BAR_BACK_COLOR));
  upgradeBar_ = insert(newBar(BAR_COLOR));
  // Added after both bars, so the gauge lies over them.
  insert(sprites::newSprite(items_SS, "gauge"))->y = BAR_Y;
}

void ItemIcon::addCountBadge(Point position) {
  countBadge_ = insert(newBadge(position));
  rowCountBg_ = countBadge_->insert(sprites::newSprite(items_SS, "count"));
  rowIconCount_ = countBadge_->insert(
      bmf_new::newString({.scale = fontScaleSmall, .maxWidth = COUNT_MAX_WIDTH}));
  // An upgrade shows its level; any other row shows its stock, or a 0 that the next line hides
  // when the row has no stock.
  product_.upgrade ? setLevel(*product_.upgrade) : setCount(product_.bought.value_or(0));
  showCount(product_.bought || product_.iconUpgrade);
}

void ItemIcon::addPriceBadge(Point position) {
  priceBadge_ = insert(newBadge(position));
  priceBadge_->insert(sprites::newSprite(items_SS, "price"));
  rowPrice_ = priceBadge_->insert(
      bmf_new::newString({.scale = fontScaleSmall, .maxWidth = PRICE_MAX_WIDTH}));
  rowPriceDiamondIcon_ = priceBadge_->insert(
      support::newImageRectFromSprite(bonuses_SS, "diamond0000", SIGN_SIZE, SIGN_SIZE));
  // The price as it is now; when it changes, the new one has to be passed in through the same
  // setter.
  setRowPriceDiamonds(iap_list::getProductPrice(product_));
}

void ItemIcon::addSaleIcon(double iconScale) {
  const char* frame = product_.isSale == SaleBadge::Sale ? "sale" : "new";
  saleIcon_ = insert(sprites::newSprite(menu_SS, frame));
  saleIcon_->setPosition(SALE_POSITION * iconScale);
}

// The reborn is sold where it is offered: with none in stock it shows its price, and the empty
// stock as a bare number.
void ItemIcon::chooseOneBadge(double iconScale) {
  showCount(false);
  showStockOrPrice();
  // An absent stock also differs from 0, so upgrades and other rows without stock leave here with
  // the count hidden and the price untouched. Only a powerup with a stock of exactly 0 goes on.
  if (product_.bought != 0) return;
  if (product_.key == productKey::REBORN) {
    showBareCount(iconScale);
  } else {
    // An empty powerup shows neither badge, just its picture, one unit higher.
    showPrice(false);
    rowIcon_->y -= 1;
  }
}

// Clear of the price, which takes the count's place below the picture.
void ItemIcon::showBareCount(double iconScale) {
  rowCountBg_->isVisible = false;
  countBadge_->setPosition(BARE_COUNT_POSITION * iconScale);
  showCount(true);
}

Ref<Group> createUpgradeSampleIcon() {
  const auto icon = makeRef<ItemIcon>(iap_list::product(productKey::MAGNET_PERCENTAGE_UPGRADE));
  icon->showPrice(false);
  icon->hideSaleIcon();
  icon->showCount(true);
  // Changes the number and the bar of this icon alone; the player's real level stays as it is.
  icon->setLevel(SAMPLE_LEVEL);
  icon->addUpgradeMarker();
  return icon;
}

Ref<Group> createRebornSampleIcon() {
  const auto icon = makeRef<ItemIcon>(iap_list::product(productKey::REBORN));
  icon->showPrice(true);
  // Hides the whole count badge, including the bare 0 that the constructor shows when none is in
  // stock.
  icon->showCount(false);
  icon->hideSaleIcon();
  return icon;
}

}  // namespace megastore
