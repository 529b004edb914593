// What a catalogue must keep to, so that a slip in it stops the start rather than a purchase.

#include <fmt/format.h>

#include <algorithm>

#include "gameplay/items.h"
#include "platform/storage/files.h"
#include "shop/catalogue/catalogue_file.h"
#include "shop/items/item_picture.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"

namespace iap_list {
namespace {

// The length of the reborn price list; `rebornPrice` charges a surcharge on top of the last price
// after that.
constexpr std::size_t REBORN_PRICE_COUNT = 3;

// The code asks for these rows by key, and `product` throws when one is absent, so their presence
// is settled at loading. A key newly used in code belongs here too.
constexpr const char* KEYS_KNOWN_TO_THE_CODE[] = {
    productKey::MAGNET,         productKey::SAVING,          productKey::SKIP_OBJECTIVE,
    productKey::REBORN,         productKey::DEFAULT_COSTUME, productKey::DEFAULT_HEAD,
    productKey::FACEBOOK_LIKE,  productKey::TWITTER_FOLLOW,  productKey::FACEBOOK_RESULT,
    productKey::TWITTER_RESULT,
};

// Throws at the first broken rule, so later checks may rely on earlier ones. The reason is built
// by the caller even when the rule holds, so its arguments must be valid in both cases.
void require(bool holds, const Product& row, std::string_view reason) {
  if (!holds) rejectRow(row.key, reason);
}

void requireKnown(bool isKnown, const Product& row, std::string_view what, std::string_view name) {
  require(isKnown, row, fmt::format("unknown {} \"{}\"", what, name));
}

template <class T>
bool isWithin(T value, T low, T high) {
  return value >= low && value <= high;
}

void checkRanges(const Product& row) {
  require(isWithin(row.list, StoreTab::Diamonds, StoreTab::Characters), row, "no such list");
  require(isWithin(row.isSale, SaleBadge::None, SaleBadge::New), row, "no such isSale");
  require(isWithin(row.ingameStore, QuickStoreModes::None, QuickStoreModes::Both), row,
          "no such ingameStore");
  require(isWithin(row.state.value_or(Ownership::NotOwned), Ownership::NotOwned, Ownership::Owned),
          row, "no such state");
  require(isWithin(row.upgrade.value_or(0), 0, MAX_UPGRADE_LEVEL), row, "no such upgrade level");
  // Both or neither: a `bought` of 0 with a pack of 5 passes, while a `bought` of 0 without a pack
  // is refused, since 0 still counts as present.
  require(row.bought.has_value() == (row.itemsInPack > 0), row,
          "a powerup needs both bought and itemsInPack");
}

// An upgradable row needs one price per level, because `getProductPrice` uses the level as the
// index. Otherwise a powerup or an item not yet owned has a single price. A row with no `state`
// does not equal `NotOwned`, so without `bought` it must have no price.
std::size_t priceCountOf(const Product& row) {
  if (row.upgrade) return MAX_UPGRADE_LEVEL;
  if (row.key == productKey::REBORN) return REBORN_PRICE_COUNT;
  return row.bought || row.state == Ownership::NotOwned ? 1 : 0;
}

void checkPrices(const Product& row) {
  const std::size_t count = priceCountOf(row);
  require(row.priceDiamonds.size() == count, row,
          fmt::format("has {} prices, not {}", row.priceDiamonds.size(), count));
  // Holds for an empty list as well, so rows that are not sold for diamonds pass.
  require(std::ranges::all_of(row.priceDiamonds, [](double price) { return price > 0; }), row,
          "a price must be above 0");
}

void checkPicture(const Product& row, const SpriteSheet& sheet,
                  const std::optional<std::string>& name) {
  if (name) requireKnown(sheet.findSequence(*name) != nullptr, row, "picture", *name);
}

void checkCharacter(const Product& row, const SkeletonData& skeleton) {
  // Exactly one of the two must be set, which is why the second branch below can read `pin`
  // without testing it.
  require(row.skin.has_value() != row.pin.has_value(), row, "needs either a skin or a pin");
  if (row.skin) {
    requireKnown(skeleton.hasSkin(*row.skin), row, "skin", *row.skin);
  } else {
    const std::string attachment = row.attachment.value_or("");
    requireKnown(skeleton.hasAttachment(*row.pin, attachment), row, "attachment", attachment);
  }
}

// The first source that applies decides where the icon is looked up, and the others are not tried:
// a file, the heads sheet for a character, a named sheet, the bonuses sheet, then the sheet found
// from the icon's name.
void checkIcon(const Product& row) {
  if (const auto file = row.iconFile()) {
    requireKnown(files::exists(files::pathFor(*file, files::Directory::Resource)), row, "picture",
                 *file);
  } else if (row.isCharacter()) {
    checkPicture(row, *heads_SS, row.attachmentFrame());
  } else if (row.iconSpriteSheet) {
    const Ref<SpriteSheet> sheet = sprites::findSheet(*row.iconSpriteSheet);
    // Throws when the sheet is unknown, so the next line never follows a null pointer.
    requireKnown(sheet != nullptr, row, "sheet", *row.iconSpriteSheet);
    checkPicture(row, *sheet, row.icon);
  } else if (row.iconDiamonds && !row.iconOverlay) {
    checkPicture(row, *bonuses_SS, row.icon);
  } else if (row.icon != SKIP_OBJECTIVE_ICON) {
    checkPicture(row, *megastore::sheetOfIcon(row.icon), row.icon);
  }
}

void checkItem(const Product& row, const SkeletonData& skeleton) {
  requireKnown(gameSupport::isItemEffect(row.gameEvent), row, "effect", row.gameEvent);
  checkPrices(row);
  if (row.isCharacter()) checkCharacter(row, skeleton);
  checkIcon(row);
  // An overlay is drawn from the sheet that holds it, like the picture beneath.
  if (row.iconOverlay)
    checkPicture(row, *megastore::sheetOfIcon(*row.iconOverlay), row.iconOverlay);
  // Both names are optional, and an absent one is passed over by `checkPicture`.
  for (const auto& frame : {row.iconUpgrade, row.buyButton}) checkPicture(row, *menu_SS, frame);
}

void checkPresence(const std::vector<Product>& rows, std::string_view key) {
  if (std::ranges::find(rows, key, &Product::key) == rows.end()) rejectRow(key, "is missing");
}

}  // namespace

// Expects rows sorted by tab and then `sort`, because it compares only neighbours. With sorts of
// 10, 20 and 20 in one tab, the third row is refused and the message names the second. Headings
// skip the item checks but take part in this comparison.
void checkCatalogue(const std::vector<Product>& rows) {
  // Loaded once for all the rows and released when the check ends.
  const auto skeleton = makeRef<SkeletonData>(std::string(spineboySSPath) + "spineboy.json", 1);
  const Product* previous = nullptr;
  for (const Product& row : rows) {
    checkRanges(row);
    if (!row.isHeading()) checkItem(row, *skeleton);
    if (previous && previous->list == row.list) {
      require(previous->sort != row.sort, row, "has the same sort as " + previous->key);
    }
    previous = &row;
  }
  for (const char* key : KEYS_KNOWN_TO_THE_CODE) checkPresence(rows, key);
  for (const UpgradeDefaults& upgrade : upgradeDefaults) checkPresence(rows, upgrade.productKey);
}

}  // namespace iap_list
