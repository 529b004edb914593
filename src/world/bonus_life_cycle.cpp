// A bonus from its appearance to its end: circling, pulled by the magnet or a black hole, lost.
#include <cmath>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "platform/physics/physics.h"
#include "state/game_values.h"
#include "world/bonus.h"
#include "world/sim.h"

namespace bonusClass {
namespace {

constexpr double APPEAR_DELAY = 250;
constexpr double APPEAR_STAGGER = 100;
constexpr double APPEAR_TIME = 350;

constexpr double RING_CLEARANCE = 15;
constexpr double MAGNET_ACCELERATION = gfxTimescale;
constexpr double MAGNET_TOP_SPEED = 30 * gfxTimescale;
constexpr double BLACK_HOLE_ACCELERATION = 0.01 * gfxTimescale;

constexpr double LOSS_DELAY = 50;
constexpr double LOSS_TIME = 350;
constexpr double SWALLOW_TIME = 150;
constexpr double LOST_SCALE = 0.01;

void appear(const Ref<Bonus>& bonus, double delay) {
  bonus->state = BonusState::Appearing;
  TweenParams fade{.alpha = 1, .time = APPEAR_TIME, .delay = delay};
  support::animate(bonus->bonusEffect, fade);
  fade.onStart = [bonus] {
    bonus->state = BonusState::Collectable;
    bonus->isVisible = bonus->bonusEffect->isVisible = true;
  };
  support::animate(bonus, fade);
}

void moveTo(Bonus& bonus, Point position) {
  bonus.setPosition(position);
  bonus.bonusEffect->setPosition(position);
}

void moveTowards(Bonus& bonus, Point goal) {
  moveTo(bonus, bonus.position() + simClass::pullDirection(bonus.position(), goal) * bonus.speed);
}

void followMagnet(Bonus& bonus) {
  if (bonus.state != BonusState::Collectable && bonus.state != BonusState::Taken) return;
  if (bonus.speed < MAGNET_TOP_SPEED) bonus.speed += MAGNET_ACCELERATION;
  moveTowards(bonus, player->position());
}

void circle(Bonus& bonus) {
  const Planet& planet = *planetGroup->at(bonus.planet_id);
  bonus.onPlanetRotation += bonus.onPlanetDirection;
  moveTo(bonus, planet.position() +
                    support::headingVector(bonus.onPlanetRotation) * ringRadius(planet, bonus));
}

void driftInto(Bonus& bonus, const Planet& blackHole) {
  const Point way = blackHole.position() - bonus.position();
  bonus.speed += BLACK_HOLE_ACCELERATION;
  moveTowards(bonus, blackHole.position());
  if (std::abs(way.x) + std::abs(way.y) < 2 * blackHole.radius) hideBonus(bonus, &blackHole);
}

// Lets the generator lay another part in place of one that was never taken.
void releasePart(const Bonus& bonus) {
  if (!bonus.isPart() || !bonus.isInWorld()) return;
  int& inWorld =
      bonus.bonusKind == BonusKind::Saving ? gameValues.savingIngame : gameValues.magnetIngame;
  inWorld = std::max(0, inWorld - 1);
}

}  // namespace

double ringRadius(const Planet& planet, const Bonus& bonus) {
  return planet.radius + RING_CLEARANCE + bonus.radius / 2;
}

void showBonusesOf(const Planet& planet) {
  int pathStars = 0;
  bonusGroup->forEach([&](Bonus& bonus) {
    if (bonus.planet_id != planet.planet_id || bonus.state != BonusState::Hidden) return;
    appear(&bonus, APPEAR_DELAY + (bonus.onPlanet ? 0 : APPEAR_STAGGER * pathStars++));
  });
}

void update(Bonus& bonus) {
  if (bonus.magnetized) {
    followMagnet(bonus);
  } else if (bonus.onPlanet) {
    circle(bonus);
  } else if (bonus.state == BonusState::Collectable) {
    if (const Planet* hole = planetGroup->at(gameValues.blackhole)) driftInto(bonus, *hole);
  }
}

void hideBonus(Bonus& bonus, const Planet* blackHole) {
  if (!bonus.isInWorld()) return;
  releasePart(bonus);
  bonus.state = BonusState::Lost;
  physics::setBodyActive(&bonus, false);

  TweenParams vanish{.alpha = 0, .time = LOSS_TIME, .delay = LOSS_DELAY};
  if (blackHole) {
    vanish.x = blackHole->x;
    vanish.y = blackHole->y;
    vanish.time = SWALLOW_TIME;
  }
  support::animateThenHide(bonus.bonusEffect, vanish);
  vanish.scale = LOST_SCALE;
  support::animateThenHide(&bonus, vanish);
}

void destroy(Bonus& bonus) {
  releasePart(bonus);
  support::remove(bonus.bonusEffect);
  support::remove(&bonus);
}

void planetDestroyed(int planetId) {
  for (int index = bonusGroup->numChildren(); index >= 1; --index) {
    Bonus& bonus = *bonusGroup->at(index);
    if (bonus.planet_id == planetId) {
      destroy(bonus);
    } else if (bonus.planet_id > planetId) {
      --bonus.planet_id;
    }
  }
}

}  // namespace bonusClass
