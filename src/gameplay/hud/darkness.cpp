// The darkness of a clock that runs low: a soft edge along the bottom of the screen, and below it a
// curtain that rises when the time is up.

#include "core/support/animation.h"
#include "gameplay/hud.h"
#include "gameplay/hud/hud_internal.h"
#include "platform/display/display.h"
#include "state/records.h"
#include "world/scene.h"

namespace gameSupport {
namespace {

constexpr double OVERHANG = 50;
constexpr double EDGE_HEIGHT = 64;
constexpr double FULL_DARKNESS = 0.8;
constexpr double RISE_TIME = 750;
constexpr double FADE_TIME = 250;

struct State {
  Ref<Shape> darknessEdge;
};
constinit ModuleState<State> self;

Ref<Shape> addBlack(const Ref<Shape>& shape, double anchorY) {
  shape->fillColor = BLACK;
  shape->anchorY = anchorY;
  shape->setPosition({(CONTENT_WIDTH - OVERHANG) / 2, 0});
  return emptinessEffectsGroup->insert(shape);
}

void resetEmptiness() {
  emptinessEffectsGroup->isVisible = false;
  emptinessEffectsGroup->y = CONTENT_HEIGHT;
  emptinessEffectsGroup->alpha = 1;
  // A darkening still under way would go on changing the edge's alpha after the reset.
  support::removeTransition(self->darknessEdge);
  self->darknessEdge->alpha = 0;
}

}  // namespace

// Anchored at 1 and 0, the edge stands above the group's origin and the curtain hangs below it.
// With the group at CONTENT_HEIGHT only the edge is on screen; at 0 the curtain covers it all.
void createEmptiness() {
  const double width = CONTENT_WIDTH + OVERHANG;
  self->darknessEdge =
      addBlack(display::newImageRect("images/emptiness1.png", width, EDGE_HEIGHT), 1);
  addBlack(display::newRect({}, width, CONTENT_HEIGHT), 0)->alpha = FULL_DARKNESS;
  resetEmptiness();
}

// The depth is a share of the full darkness, so 0.5 gives the edge an alpha of 0.4. The group is
// made visible here because resetEmptiness hides it; showEmptiness only moves it.
void darkenEmptiness(double depth, double time) {
  emptinessEffectsGroup->isVisible = true;
  support::animate(self->darknessEdge, {.alpha = FULL_DARKNESS * depth, .time = time});
}

void showEmptiness() { support::animate(emptinessEffectsGroup, {.y = 0, .time = RISE_TIME}); }

void hideEmptiness() {
  // The reset waits for the fade to end, since it hides the group and drops the curtain at once.
  support::animate(
      emptinessEffectsGroup,
      {.alpha = 0, .time = FADE_TIME, .easing = easing::inOutQuad, .onComplete = resetEmptiness});
}

}  // namespace gameSupport
