// The picture in the middle of an item's icon.
#pragma once

#include "shop/iap_list.h"
#include "sprites/sprite_definitions.h"

namespace megastore {

// Pictures are placed on an icon's backdrop in fractions of this.
inline constexpr double BACKDROP_RADIUS = 32;

// Centred on the group's origin.
Ref<Group> newItemPicture(const Product& row);

// The items sheet if it has the frame, and otherwise the menu sheet.
Ref<SpriteSheet> sheetOfIcon(std::string_view frame);

}  // namespace megastore
