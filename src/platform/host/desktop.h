// The host that a player sees: the engine in a desktop window, in real time.
#pragma once

#include "platform/host/engine.h"

namespace host {

// Returns when the application has quit.
void runInWindow(LaunchOptions options, const Application& application);

}  // namespace host
