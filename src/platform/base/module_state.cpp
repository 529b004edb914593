#include "platform/base/module_state.h"

#include <vector>

namespace {

std::vector<Action>& cleanUps() {
  static std::vector<Action> list;
  return list;
}

}  // namespace

void atShutdown(Action cleanUp) { cleanUps().push_back(std::move(cleanUp)); }

// A destructor may touch a module that is already gone and so bring it back; its clean-up then
// joins the list and runs in turn.
void runShutdownActions() {
  while (!cleanUps().empty()) {
    const Action cleanUp = std::move(cleanUps().back());
    cleanUps().pop_back();
    cleanUp();
  }
}
