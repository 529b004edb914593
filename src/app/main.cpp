// The program that a player starts.
#include "app/app.h"
#include "platform/host/desktop.h"
#include "platform/host/program.h"

// The host gets two functions to call back, and may ask for the package before it calls `start`.
int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {.isHeadless = false}, [](const auto& options) {
    host::runInWindow(options, {.packageIdentifier = app::packageIdentifier, .start = app::start});
  });
}
