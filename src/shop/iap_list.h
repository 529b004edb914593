// The shop's catalogue, read from data/catalogue.json. A row is both the definition of an item and
// the player's state of it; the rows never move, and only that state is ever written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/shapes.h"
#include "state/game_values.h"

enum class Ownership { NotOwned = 0, Worn = 1, Owned = 2 };

enum class SaleBadge { None = 0, Sale = 1, New = 2 };

// The modes in which the quick store offers a row.
enum class QuickStoreModes { None = 0, Story = 1, Infinity = 2, Both = 3 };

// The `icon` of the one picture that is put together in code.
inline constexpr char SKIP_OBJECTIVE_ICON[] = "skip_objective";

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

  // Where and how it is listed.
  bool hidden = false;  // A hidden character item is listed once it is owned.
  bool iosPaidHidden = false;
  bool isSocial = false;
  bool parentalCheck = false;
  SaleBadge isSale = SaleBadge::None;
  QuickStoreModes ingameStore = QuickStoreModes::None;
  std::optional<double> height;
  std::optional<std::string> name;       // In place of the translated one.
  std::optional<std::string> buyButton;  // A frame of the menu sheet.

  // Its picture, unless it is a character item. The catalogue file explains the fields.
  std::string icon;
  std::optional<std::string> iconSpriteSheet;
  std::optional<std::string> iconOverlay;
  std::optional<std::string> iconUpgrade;
  std::optional<int> iconDiamonds;
  BlendMode iconBlendMode = BlendMode::Normal;
  double iconDeltaY = 0;

  // The player's state. Which of these a row has tells what kind of row it is.
  std::optional<int> bought;  // A powerup's stock.
  std::optional<int> upgrade;
  std::optional<Ownership> state;
  std::optional<bool> usedOnce;
  std::optional<bool> disabled;

  // The key without the namespace: its name in analytics and in the cloud.
  std::string_view shortId() const;

  bool isHeading() const;
  bool isCharacter() const { return state.has_value(); }
  // The player has some of it, or has used it.
  bool isAcquired() const;

  // The picture file of a costume or an accessory. A head is the frame `attachmentFrame` instead.
  std::optional<std::string> iconFile() const;
  std::string attachmentFrame() const;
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

// The rows that a tab shows now, in order.
std::vector<Product*> store_sortTable(StoreTab tab);

// What the row costs now: 0 for an upgrade at its last level, absent when it has no price.
std::optional<double> getProductPrice(const Product& row);
bool isAffordable(const Product& row);

}  // namespace iap_list

namespace in_app_purchase {

void saveListOfProductsTable();
// Brings saved values into range as it applies them.
void restoreListOfProductsTable();

}  // namespace in_app_purchase
