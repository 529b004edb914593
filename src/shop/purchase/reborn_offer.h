// The offer to go on after a death: a heart that pulses a few times and then gives up.
#pragma once

namespace megastore {

// Declines the offer, if one stands: it sinks, and the run is settled.
void moveRebornButtonAndGotoMenu();

}  // namespace megastore
