// Everything that follows a press on an item: asking, paying, using, and going back.
#pragma once

#include "shop/iap_list.h"

namespace megastore {

// Closes the menu input lock. Every way out of here opens it again, resumes the run that the quick
// store paused (`fromGame`), or ends the reborn offer.
void IAP_product_pressed_event(Product& row, bool fromGame = false);

}  // namespace megastore
