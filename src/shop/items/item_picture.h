// The picture in the middle of an item's icon.
#pragma once

#include "shop/iap_list.h"

namespace megastore {

// The height of the frame that an icon's backdrop is made from; pictures are placed by it.
inline constexpr double BACKDROP_FRAME_SIZE = 32;

// Centred on the group's origin.
Ref<Group> newItemPicture(const Product& row);

}  // namespace megastore
