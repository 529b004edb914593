// Turns the catalogue file into rows, and refuses one that the shop could not show or sell.
#pragma once

#include "platform/storage/json.h"
#include "shop/iap_list.h"

namespace iap_list {

inline constexpr char CATALOGUE_FILE[] = "data/catalogue.json";

// The rows in ascending order of tab and `sort`. Throws an `AssetError` that names the bad row.
std::vector<Product> readCatalogue(const Json& file);

// The second half of reading: the rules for each sorted row, and for all of them together.
void checkCatalogue(const std::vector<Product>& rows);

[[noreturn]] void rejectRow(std::string_view key, std::string_view reason);

}  // namespace iap_list
