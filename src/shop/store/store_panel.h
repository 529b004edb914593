#pragma once

#include <map>

#include "shop/store/scroller.h"
#include "shop/store/store_list.h"

namespace megastore {

// The tall panel of the full store with a list for each tab, and the awning whose labels pick one.
// That bar is a node of its own, because it lies above everything else and does not fold.
class StorePanel : public Group {
 public:
  StorePanel();

  // Brings the bar to the front, and opens the menu input lock once both have come in.
  void show();
  // Removes both once they have faded.
  void hide();

  void refresh();

 private:
  struct Tab {
    Ref<StoreList> list;
    double labelX = 0;
  };

  void addTab(StoreTab tab, double labelX);
  void addLabel(StoreTab tab, double labelX);
  void showScrollTable(StoreTab tab);

  std::map<StoreTab, Tab> tabs_;
  Ref<Group> tabBar_;
  Ref<Shape> underline_;
  Scroller scroller_;
  Subscription frame_;
};

}  // namespace megastore
