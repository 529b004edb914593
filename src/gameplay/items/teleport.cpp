// The black hole. It swallows the character, the screen swirls into black, the world steps back by
// one planet, and the character pops up there. The run clock goes on throughout.

#include "core/support/animation.h"
#include "core/ui/modal.h"
#include "gameplay/game.h"
#include "gameplay/items.h"
#include "gameplay/sound.h"
#include "gameplay/view/sky.h"
#include "platform/display/display.h"
#include "world/bonus.h"
#include "world/scene.h"
#include "world/sim.h"

namespace gameSupport {
namespace {

constexpr double SWALLOW_TIME = 50;
constexpr double SWIRL_TIME = 500;
constexpr double SWIRL_INTENSITY = 2;
constexpr double REVEAL_DELAY = cameraMoveTime * 0.75;
constexpr double REVEAL_TIME = 250;
constexpr double POP_SCALE = 3;
constexpr double POP_TIME = 500;

struct State {
  TweenHandle swallow;
  Ref<Image> capture;
  Ref<Rect> blackout;
};
constinit ModuleState<State> self;

void setSceneVisible(bool isVisible) {
  sky::setVisible(isVisible);
  worldGroup->isVisible = isVisible;
}

void dropCapture() {
  if (!self->capture) return;
  support::remove(std::exchange(self->capture, nullptr));
  setSceneVisible(true);
}

// Walks backwards: destroying a planet renumbers every planet after it.
void turnPlanetsBack() {
  for (int id = planetGroup->numChildren(); id >= 1; --id) {
    Planet& planet = *planetGroup->at(id);
    if (planet.state >= PlanetState::NextToShow || planet.behaviour == Behaviour::BlackHole) {
      planetClass::destroy(planet);
    } else {
      planet.state = shifted(planet.state, 1);
    }
  }
}

// Planet 1 may be what lay on the way to the planet that is current again.
int planetToReturnTo() {
  const Planet* second = planetGroup->at(2);
  return second && second->state == PlanetState::Current && !second->isGravitron() ? 2 : 1;
}

void makeUnvisited(Planet& planet) {
  const bool isShown = planet.state <= PlanetState::Target;
  planet.visited = false;
  planetClass::reset(planet, isShown);
  if (!isShown) return;
  planet.pathJump.reset();
  planet.pathBonuses.reset();
  planet.planetBonuses.reset();
  planet.pathBonusesCount = 0;
}

void stepWorldBack() {
  while (Bonus* last = bonusGroup->at(bonusGroup->numChildren())) bonusClass::destroy(*last);
  turnPlanetsBack();
  gameValues.partGenerated = false;
  gameValues.longJump = 0;

  player->isOnPlanet = player->wasOnPlanet = planetToReturnTo();
  for (int id = player->isOnPlanet; id <= planetGroup->numChildren(); ++id) {
    makeUnvisited(*planetGroup->at(id));
  }
  player->currentPlanet().visited = true;
  player->collisionStart = Motion::Standing;
  player->animation->setAnimation("stand");
  playerClass::updatePlayerOnPlanet();
}

void popUp() {
  self->blackout = nullptr;
  player->setScale(POP_SCALE);
  support::animate(player, {.scale = 1, .alpha = 1, .time = POP_TIME, .easing = easing::outBack});
}

// If time ran out meanwhile, the camera belongs to the results screen.
void onBlackout() {
  stepWorldBack();
  if (!isInMenu(MenuStatus::DeadMenu)) game::moveCamera();
  support::animateThenRemove(self->blackout, {.alpha = 0,
                                              .time = REVEAL_TIME,
                                              .delay = REVEAL_DELAY,
                                              .onStart = dropCapture,
                                              .onComplete = popUp});
}

void swirlAway() {
  self->capture = display::captureScreen();
  self->capture->filter.kind = Filter::Kind::Swirl;
  support::animate(self->capture,
                   {.filterAmount = SWIRL_INTENSITY, .time = SWIRL_TIME, .easing = easing::inQuad});
  setSceneVisible(false);

  self->blackout = support::newScreenRect(BLACK);
  self->blackout->alpha = 0;
  support::animate(self->blackout, {.alpha = 1, .time = SWIRL_TIME, .onComplete = onBlackout});
}

}  // namespace

void teleport(const Planet& blackHole) {
  cancelTeleport();
  simClass::endSimulation();
  player->collisionStart = Motion::Swallowed;
  playSound(sounds.sound_black_hole);
  support::animate(player, {.x = blackHole.x,
                            .y = blackHole.y,
                            .alpha = 0,
                            .time = SWALLOW_TIME,
                            .onComplete = swirlAway});
  self->swallow = player->transition;
}

void cancelTeleport() {
  transition::cancel(self->swallow);
  dropCapture();
  support::remove(std::exchange(self->blackout, nullptr));
}

// A run may also have been saved while the character was popping up, several times its size.
void finishInterruptedTeleport() {
  if (player->collisionStart == Motion::Swallowed) stepWorldBack();
  player->setScale(1);
  player->alpha = 1;
}

}  // namespace gameSupport
