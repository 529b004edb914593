// What the game's program and the driver's share: their flags, and how they report a failure.
#pragma once

#include <functional>

#include "platform/host/launch.h"

namespace host {

// Reads the flags over the given options and runs `body` with the result. A bad flag, or a failure
// that ends the body, is told in one line on standard error. Returns the program's exit status.
int runProgram(int argc, const char* const* argv, LaunchOptions options,
               const std::function<void(const LaunchOptions&)>& body);

}  // namespace host
