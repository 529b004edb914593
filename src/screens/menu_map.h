// The map screen: joins the level map, its background and the two panels, and swirls into a run.
#pragma once

namespace menu_map {

void init();
void show();
// Closes the level or infinity panel.
void levelClose();

}  // namespace menu_map
