/*
 * Keeps the catalogue in memory and answers what the shop asks of it: which rows a tab lists, what
 * a row costs and whether the player can pay. `load` fills the list and has to run before any
 * lookup. Lookups hand out pointers and references into that list, so changes through them alter
 * the stored row, and loading again would leave them dangling.
 */
#include "shop/iap_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "platform/base/asset_error.h"
#include "shop/catalogue/catalogue_file.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"

// A view into `key`, valid only while the row lives and its key is unchanged. A heading has no
// prefix and is returned whole.
std::string_view Product::shortId() const {
  const std::string_view prefix = productKey::PREFIX;
  return std::string_view(key).substr(key.starts_with(prefix) ? prefix.size() : 0);
}

bool Product::isHeading() const { return key.starts_with("delimiter"); }

// An empty optional compares below any value, so absent fields count as not acquired.
bool Product::isAcquired() const {
  return bought > 0 || upgrade > 0 || state > Ownership::NotOwned || usedOnce == true;
}

std::optional<std::string> Product::iconFile() const {
  if (skin) return fmt::format("{}{}/icon.png", spineboySSPath, *skin);
  // Among pins, only accessories with an attachment have a file. For "hat/red" the folder is
  // "hat"; without a slash the whole name is used.
  if (pin != PIN_ACCESSORY || !attachment) return std::nullopt;
  return fmt::format("{}{}/icon_pin_head.png", spineboySSPath,
                     attachment->substr(0, attachment->find('/')));
}

std::string Product::attachmentFrame() const {
  // "hat/red" gives "red". Without a slash, `npos` plus 1 wraps to 0 and the whole name is
  // returned.
  return attachment ? attachment->substr(attachment->find('/') + 1) : "";
}

namespace iap_list {
namespace {

// What each further reborn of a run adds once the price list has run out.
constexpr double REBORN_SURCHARGE = 100;

constinit ModuleState<std::vector<Product>> rows;

bool isListed(const Product& row) {
  // A hidden row appears once it is owned.
  if (row.hidden && !(row.state > Ownership::NotOwned)) return false;
  if (row.isSocial && row.usedOnce == true) return false;
  return !(isPaidVersion && row.iosPaidHidden);
}

// Needs at least one price. With prices 10, 20 and 30, one earlier reborn costs 20, and four cost
// 30 plus twice the surcharge, 230.
double rebornPrice(const std::vector<double>& prices) {
  const int used = std::max(gameValues.rebornUsed, 0);
  const int step = std::min(used, static_cast<int>(prices.size()) - 1);
  return prices[static_cast<std::size_t>(step)] + REBORN_SURCHARGE * (used - step);
}

}  // namespace

void load() { *rows = readCatalogue(json::loadAsset(CATALOGUE_FILE)); }

std::vector<Product>& listOfProducts() { return *rows; }

Product* find(std::string_view key) {
  const auto found = std::ranges::find(*rows, key, &Product::key);
  return found == rows->end() ? nullptr : &*found;
}

Product& product(std::string_view key) {
  Product* row = find(key);
  if (!row) throw AssetError(CATALOGUE_FILE, fmt::format("{}: no such row", key));
  return *row;
}

// Keeps the order of the loaded rows, which are already sorted, so no sorting is done here.
std::vector<Product*> store_sortTable(StoreTab tab) {
  std::vector<Product*> listed;
  for (Product& row : *rows) {
    if (row.list == tab && isListed(row)) listed.push_back(&row);
  }
  return listed;
}

// No value means the row has no diamond price, while 0 means its upgrades are complete. The level
// is the index of the next price, so level 0 uses the first.
std::optional<double> getProductPrice(const Product& row) {
  const std::vector<double>& prices = row.priceDiamonds;
  if (prices.empty()) return std::nullopt;
  if (row.upgrade >= MAX_UPGRADE_LEVEL) return 0;
  if (row.key == productKey::REBORN) return rebornPrice(prices);
  return prices.at(static_cast<std::size_t>(row.upgrade.value_or(0)));
}

// An empty optional is less than any number, so a row without a price counts as affordable.
bool isAffordable(const Product& row) { return getProductPrice(row) <= gameValues.diamonds; }

}  // namespace iap_list
