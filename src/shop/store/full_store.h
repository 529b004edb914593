// The full store as a screen: how it takes over from the menu, the map or a run, and hands back.
#pragma once

#include "state/game_values.h"

namespace megastore {

// Expects the menu input lock closed. On a screen that has no store it only opens the lock again.
void showFullStore();
void refreshFullStore();

inline bool isFullStoreOpen() {
  return isInMenu(MenuStatus::MenuFullStore) || isInMenu(MenuStatus::IngameFullStore);
}

}  // namespace megastore
