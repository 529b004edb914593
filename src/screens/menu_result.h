// The results screen, with its offer of diamonds for sharing.
#pragma once

#include "platform/display/node.h"

namespace menu_result {

void init();

// Success is a passed level, or a new best in the endless mode.
void showDeadMenu(bool success, int prevStars = 0);
void event_mainmenu();

// The offer; null when there is none.
Ref<Group> getShareMotivationGroup();
void hideShareMotivationGroup();

}  // namespace menu_result
