// Emptying the world, and laying out the planets that a run starts with.

#include <cmath>
#include <numeric>

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "gameplay/game.h"
#include "gameplay/items.h"
#include "gameplay/run/run.h"
#include "platform/host/random.h"
#include "screens/menu.h"
#include "state/records.h"
#include "world/comet.h"
#include "world/level_definitions.h"
#include "world/scene.h"

namespace game {
namespace {

constexpr double HOME_RADIUS = 50;
constexpr double HOME_SPEED = 2;
constexpr BonusRing FIRST_RING{.bonusCount = 4, .bonusKind = BonusKind::Star, .isForced = true};

// Each run starts where the last one ended, so the world wanders; beyond this it is led back.
constexpr double WORLD_LIMIT = 65536;

// As a placement angle: straight up on the screen, or towards the world's origin.
double firstJumpDirection(Point home) {
  const bool isFarOut = std::abs(home.x) > WORLD_LIMIT || std::abs(home.y) > WORLD_LIMIT;
  return (isFarOut ? support::angle(home, {}) : -megaHackGroup->rotation) - 90;
}

void createHomePlanet(Point home) {
  const Ref<Planet> planet = planetClass::create({.centre = home,
                                                  .radius = HOME_RADIUS,
                                                  .rot_speed = HOME_SPEED * support::randomSign(),
                                                  .behaviour = Behaviour::Home});
  planetClass::show(*planet);
  planet->state = PlanetState::Target;
}

// The first jump is as gentle as level 1's, whatever is being played.
void createFirstTarget(Point home) {
  const StepRanges& ranges = levelParams.levels[1].distanceZero;
  const PlanetKind& kind = levelParams.selected().planet_kind.front();
  const double direction = firstJumpDirection(home);
  const double distance = std::midpoint(ranges.dist_min, ranges.dist_max);

  PlanetParams params{
      .centre = home + support::headingVector(direction + 90) * distance,
      .radius = std::midpoint(ranges.radius_min, ranges.radius_max),
      .rot_speed = std::midpoint(ranges.speed_min, ranges.speed_max) * support::randomSign(),
      .behaviour = kind.behaviour,
      .skin = rng::pick(kind.skin),
      .ring = FIRST_RING};
  if (!kind.object.empty() && kind.object_pct > rng::uniform()) params.object = kind.object.front();

  const Ref<Planet> planet = planetClass::create(params);
  planet->angle = direction;
  planet->state = PlanetState::NextToShow;
}

}  // namespace

void destroyAllPlanets() {
  gameSupport::cancelTeleport();
  while (Planet* last = planetGroup->at(planetGroup->numChildren())) planetClass::destroy(*last);
  support::removeChildrens(effectGroup);
  support::removeChildrens(screenEffectsGroup);
  support::removeChildrens(hudGroup->tempEffects);
}

void generateStartStagePlanets() {
  const Point home =
      worldGroup->contentToLocal({CONTENT_WIDTH / 2, CONTENT_HEIGHT - menu::planetDistance()});
  createHomePlanet(home);
  createFirstTarget(home);
  comet::prepareComet();
}

void generateStartStagePlanetsFromSave() {
  planetClass::restorePlanetsTable();
  comet::prepareComet();
}

}  // namespace game
