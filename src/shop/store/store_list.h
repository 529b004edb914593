#pragma once

#include "shop/items/item_icon.h"

namespace megastore {

inline constexpr double STORE_PANEL_WIDTH = 311.85;

// One item in the full store: its icon, its texts and the button that buys or wears it. Its origin
// is the middle of its left edge.
class StoreRow : public Group {
 public:
  StoreRow(Product& product, double height);

  // Follows the wallet and the item's state.
  void refresh();

 private:
  void addTexts(double height);
  void addButton();
  void refreshCharacter();
  void setPressable(bool isPressable);
  void setUpgradeButtonDisabled();

  Product& product_;
  Ref<Sprite> buyButton_;
  Ref<ItemIcon> icon_;
  bool isPressable_ = false;
};

// The headings and rows of one tab, hanging down from the middle of its top edge.
class StoreList : public Group {
 public:
  explicit StoreList(StoreTab tab);

  double length() const { return length_; }
  void refresh();

 private:
  std::vector<Ref<StoreRow>> rows_;
  double length_ = 0;
};

}  // namespace megastore
