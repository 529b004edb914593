// A planet's way through a run: shown, passed and removed.
#include "core/support/animation.h"
#include "state/game_values.h"
#include "world/black_hole_fx.h"
#include "world/bonus.h"
#include "world/planet_looks.h"
#include "world/sim.h"

namespace planetClass {
namespace {

constexpr double APPEARING_SCALE = 0.5;
constexpr double LEAVING_SCALE = 1.8;

// Planets come and go in time with the camera.
TweenParams withCamera(TweenParams params) {
  params.time = cameraMoveTime;
  params.easing = easing::inOutQuad;
  return params;
}

void growIn(const Ref<Node>& part, std::optional<double> alpha) {
  // The current scale is taken as the target, so the part has to be at its full size when this is
  // called; reset() brings it there.
  const double scale = part->xScale;
  part->setScale(scale * APPEARING_SCALE);
  part->alpha = 0;
  part->isVisible = true;
  support::animate(part, withCamera({.scale = scale, .alpha = alpha}));
}

// Each part grows from its own scale, so that what stands on the planet stays on its rim.
void flyOff(const Ref<Node>& part, Point to, bool grows) {
  if (!part) return;
  const std::optional<double> scale =
      grows ? std::optional(part->xScale * LEAVING_SCALE) : std::nullopt;
  support::animateThenHide(part, withCamera({.x = to.x, .y = to.y, .scale = scale, .alpha = 0}));
}

bool loseRing(const Planet& planet) {
  bool lostAny = false;
  bonusGroup->forEach([&](Bonus& bonus) {
    // Bonuses already off the planet, no longer collectable or magnetized are left alone.
    if (bonus.planet_id == planet.planet_id && bonus.onPlanet &&
        bonus.state == BonusState::Collectable && !bonus.magnetized) {
      bonusClass::hideBonus(bonus);
      lostAny = true;
    }
  });
  return lostAny;
}

void renumberAfter(int removedId) {
  const auto renumber = [removedId](int& id) {
    // Ids are indices, so those behind the gap move down by one. With 3 removed, 4 becomes 3,
    // while planet 2's next id stays 3 and now names the former 4.
    if (id > removedId) --id;
  };
  planetGroup->forEach([&](Planet& planet) {
    renumber(planet.planet_id);
    renumber(planet.planet_id_next);
  });
  renumber(player->isOnPlanet);
  renumber(player->wasOnPlanet);
  renumber(gameValues.blackhole);
  renumber(gameValues.savingPlanet);
  simClass::planetDestroyed(removedId);
  bonusClass::planetDestroyed(removedId);
}

}  // namespace

void show(Planet& planet) {
  if (const auto swirl = refCast<BlackholeFx>(planet.fxGroup)) {
    // Lets hide() and destroy() recognise the active black hole.
    gameValues.blackhole = planet.planet_id;
    swirl->start();
  }
  // An invisible planet's behaviour sets its alpha on every frame.
  const bool fadesIn = planet.behaviour != Behaviour::Invisible;
  growIn(&planet, fadesIn ? std::optional(1.0) : std::nullopt);
  if (planet.glow) growIn(planet.glow, 1);
  if (planet.fxGroup) {
    // Only alpha is animated; the group keeps the scale it was given.
    planet.fxGroup->alpha = 0;
    planet.fxGroup->isVisible = true;
    support::animate(planet.fxGroup, withCamera({.alpha = 1}));
  }
  fadeObjectsIn(planet);
  bonusClass::showBonusesOf(planet);
}

void reset(Planet& planet, bool visible) {
  const auto resetPart = [&](const Ref<Node>& part, double scale) {
    if (!part) return;
    // A transition still running would overwrite the values set below.
    support::removeTransition(part);
    part->setPosition(planet.restingCentre());
    part->setScale(scale);
    part->isVisible = visible;
    part->alpha = visible ? 1 : 0;
  };
  resetPart(&planet, planet.restingScale());
  resetPart(planet.fxGroup, planet.restingScale());
  resetPart(planet.glow, GLOW_SCALE * planet.restingScale());
  resetPart(planet.planetObjectGroup, 1);  // Its sprites carry the planet's scale themselves.
}

bool hide(Planet& planet) {
  if (gameValues.blackhole == planet.planet_id) {
    gameValues.blackhole = 0;
    if (const auto swirl = refCast<BlackholeFx>(planet.fxGroup)) swirl->stop();
  }
  // As far again in the direction away from the character's planet: a planet at (100, 0), with the
  // character's at (300, 0), heads for (-100, 0).
  const Point away = planet.position() * 2 - player->currentPlanet().position();
  flyOff(&planet, away, /*grows=*/true);
  flyOff(planet.planetObjectGroup, away, /*grows=*/true);
  flyOff(planet.fxGroup, away, /*grows=*/planet.behaviour != Behaviour::Sun);
  flyOff(planet.glow, away, /*grows=*/false);
  // loseRing has to stand first: behind a false has_value() it would not run, and the planet's
  // bonuses would stay.
  return loseRing(planet) && planet.planetBonuses.has_value();
}

void destroy(Planet& planet) {
  // Kept in a local because the planet may be gone once it is removed from its group.
  const int id = planet.planet_id;
  // Has to be cleared here, since renumbering lowers only larger ids and would leave this one
  // naming the next planet.
  if (gameValues.blackhole == id) gameValues.blackhole = 0;
  support::remove(planet.glow);
  support::remove(planet.fxGroup);
  support::remove(planet.planetObjectGroup);
  support::remove(&planet);
  renumberAfter(id);
}

}  // namespace planetClass
