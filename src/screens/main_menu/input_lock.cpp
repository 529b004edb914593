// The menu input lock. While it is closed, the menus take no press: an action closes it when it
// starts, and the end of its animation opens it again.

#include "platform/base/module_state.h"
#include "screens/menu.h"
#include "screens/notification.h"

namespace menu {
namespace {

struct State {
  bool menu_active = false;
  int lockClosings = 0;
};
constinit ModuleState<State> self;

}  // namespace

bool isMenuActive() { return self->menu_active; }
void menu_set_active() { self->menu_active = !notification::isRising(); }

void menu_set_inactive() {
  self->menu_active = false;
  ++self->lockClosings;
}

int lockClosings() { return self->lockClosings; }

Action lateOpening() {
  return [closings = lockClosings()] {
    if (closings == lockClosings()) menu_set_active();
  };
}

}  // namespace menu
