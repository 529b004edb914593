// What the shop calls its rows and says about them, in the player's language.
#pragma once

#include "shop/iap_list.h"

namespace megastore {

std::string nameOf(const Product& row);
// The name and, for a powerup, how many come in its pack.
std::string nameWithPackOf(const Product& row);
std::string descriptionOf(const Product& row);

}  // namespace megastore
