// The player's part of the catalogue on its way to and from a save.

#include <algorithm>

#include "shop/iap_list.h"
#include "state/game_params.h"
#include "state/saved_run.h"

namespace in_app_purchase {
namespace {

// Far more than anyone can buy, and far from overflowing when they buy on.
constexpr int LARGEST_STOCK = 1'000'000;

// Pairs each field that is saved in that tab with its saved form and its largest value.
template <class Row, class Saved, class Visitor>
void forEachSavedField(StoreTab tab, Row& row, Saved& saved, Visitor visit) {
  switch (tab) {
    case StoreTab::Diamonds: visit(row.usedOnce, saved.usedOnce, 1); break;
    case StoreTab::Powerups:
      visit(row.bought, saved.bought, LARGEST_STOCK);
      visit(row.upgrade, saved.upgrade, MAX_UPGRADE_LEVEL);
      break;
    case StoreTab::Characters:
      visit(row.state, saved.state, static_cast<int>(Ownership::Owned));
      break;
  }
}

}  // namespace

void saveListOfProductsTable() {
  listOfProductsTable.clear();
  for (const Product& row : iap_list::listOfProducts()) {
    SavedProduct& saved = listOfProductsTable[row.key];
    saved = {.list = static_cast<int>(row.list), .disabled = row.disabled};
    forEachSavedField(row.list, row, saved, [](const auto& field, std::optional<int>& number, int) {
      if (field) number = static_cast<int>(*field);
    });
  }
}

// A row takes only the fields that it has: another would turn it into another kind of row.
void restoreListOfProductsTable() {
  for (const auto& [key, saved] : listOfProductsTable) {
    Product* row = iap_list::find(key);
    if (!row) continue;
    if (saved.disabled) row->disabled = *saved.disabled > 0;
    forEachSavedField(static_cast<StoreTab>(saved.list), *row, saved,
                      []<class T>(std::optional<T>& field, std::optional<int> number, int largest) {
                        if (field && number)
                          field = static_cast<T>(std::clamp(*number, 0, largest));
                      });
  }
}

}  // namespace in_app_purchase
