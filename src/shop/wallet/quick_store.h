// The quick store: in play, the powerups of the mode fan out around the wallet button.
#pragma once

namespace megastore {

void show_ingame_store();
void refreshQuickStore();

}  // namespace megastore
