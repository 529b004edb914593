// The dark band that the store and the tutorial cards slide in at the bottom of the screen.

#include "core/support/animation.h"
#include "platform/display/display.h"
#include "screens/main_menu/scenery.h"
#include "state/records.h"

namespace menu {
namespace {

constexpr double BAND_HEIGHT = 100;
constexpr double OVERHANG = 50;
// At rest the band lies 64 units lower than when shown. It is 100 high, so 36 units would still
// stick out above the screen's bottom edge, which is why it is also made invisible.
constexpr double RESTING_Y = 64;

struct State {
  Ref<Group> bottomMenuGroup;
  Ref<Group> band;
};
constinit ModuleState<State> self;

}  // namespace

void createBottomMenuBackground() {
  self->bottomMenuGroup = display::newGroup();
  // The group's origin is the bottom edge of the screen, so the band's y counts from there.
  self->bottomMenuGroup->y = CONTENT_HEIGHT;

  self->band = self->bottomMenuGroup->insert(display::newGroup());
  self->band->y = RESTING_Y;
  self->band->isVisible = false;

  const auto image = self->band->insert(
      display::newImageRect("images/emptiness1.png", CONTENT_WIDTH + OVERHANG, BAND_HEIGHT));
  image->fillColor = BLACK;
  // Anchored by its lower edge, the picture fills the 100 units above the band's origin: at y = 0
  // it stands exactly on the screen's bottom edge.
  image->anchorY = 1;
  // Puts the whole overhang on the left: the picture runs from -50 to CONTENT_WIDTH.
  image->x = (CONTENT_WIDTH - OVERHANG) / 2;
}

void showBottomMenuBackground(double time, double delay) {
  self->band->isVisible = true;
  support::animate(self->band, {.y = 0, .time = time, .delay = delay});
}

void hideBottomMenuBackground(double time, double delay) {
  support::animateThenHide(self->band, {.y = RESTING_Y, .time = time, .delay = delay});
}

// Raises the outer group, so the band keeps its place inside it.
void bottomMenuToFront() { self->bottomMenuGroup->toFront(); }

const Ref<Group>& bottomMenuBackgroundGroup() { return self->band; }

}  // namespace menu
