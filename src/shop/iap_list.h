// The shop's catalogue, read from data/catalogue.json. A row is both the definition of an item and
// the player's state of it; the rows never move, and only that state is ever written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_values.h"

enum class Ownership { NotOwned = 0, Worn = 1, Owned = 2 };

// The skeleton's slots for heads and for head accessories.
inline constexpr char PIN_HEAD[] = "head";
inline constexpr char PIN_ACCESSORY[] = "pin head";

struct Product {
  std::string key;
  StoreTab list = StoreTab::Diamonds;
  double sort = 0;
  std::string gameEvent;  // The name of its effect.

  // One price; an upgrade has one for each level, and the reborn three that rise within a run.
  std::vector<double> priceDiamonds;
  std::optional<int> itemsInPack;
  std::optional<double> addDiamonds;

  // A character item is a costume (`skin`), or a picture (`attachment`) in a slot (`pin`).
  std::optional<std::string> skin;
  std::optional<std::string> pin;
  std::optional<std::string> attachment;
  bool isAccessories = false;

  // The player's state. Which of these a row has tells what kind of row it is.
  std::optional<int> bought;  // A powerup's stock.
  std::optional<int> upgrade;
  std::optional<Ownership> state;
  std::optional<bool> usedOnce;
  std::optional<bool> disabled;

  // The key without the namespace: its name in analytics and in the cloud.
  std::string_view shortId() const;
};

namespace iap_list {

inline constexpr int iap_list_version = 11;

// Reads and checks the catalogue; needs the sprite sheets. A bad row is an `AssetError`.
void load();

// In ascending order of tab and `sort`.
std::vector<Product>& listOfProducts();
// Null when the catalogue has no such row.
Product* find(std::string_view key);
// A row that is known to exist.
Product& product(std::string_view key);

}  // namespace iap_list

namespace in_app_purchase {

void saveListOfProductsTable();
// Brings saved values into range as it applies them.
void restoreListOfProductsTable();

}  // namespace in_app_purchase
