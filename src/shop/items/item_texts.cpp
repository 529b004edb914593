/*
 * Looks up a row's texts under its key plus a suffix, and fills in numbers where the row has them.
 */
#include "shop/items/item_texts.h"

#include "core/text/localization.h"

namespace megastore {

std::string nameOf(const Product& row) {
  return row.name ? *row.name : getTranslation(row.key + "_name");
}

std::string nameWithPackOf(const Product& row) {
  if (!row.itemsInPack) return nameOf(row);
  // Only a pack of exactly one takes the singular text.
  const char* pack =
      row.itemsInPack == 1 ? "store_item_name_item_in_pack" : "store_item_name_items_in_pack";
  return nameOf(row) + " " + formatText(getTranslation(pack), {*row.itemsInPack});
}

std::string descriptionOf(const Product& row) {
  const std::string text = getTranslation(row.key + "_description");
  return row.addDiamonds ? formatText(text, {*row.addDiamonds}) : text;
}

}  // namespace megastore
