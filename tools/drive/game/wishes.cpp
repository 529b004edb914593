/*
 * Puts one number on a forecast flight, so that jumps can be compared. `wishesFor` starts from
 * weights for plain scoring and lets the aim or the open objective overwrite some of them;
 * `worthOf` then adds up the ending, the streak awards, a comet and the bonuses met. Both read the
 * live game state, so wishes and flights should belong to the same moment.
 */
#include "drive/game/wishes.h"

#include <algorithm>
#include <cmath>

#include "core/support/geometry.h"
#include "drive/game/errands.h"
#include "world/level_definitions.h"
#include "world/player.h"

namespace drive {
namespace {

constexpr double STEP_FORWARD = 8;
constexpr double WANTED_BONUS = 8;
constexpr double WANTED = 50;
constexpr double SPOILT = -100;
constexpr double AT_ANY_COST = 1000;
constexpr double RESCUE = -20;  // Using the saving star up.
// Falling back to the start is safe, so it would otherwise put a risky jump off for ever.
constexpr double NO_HEADWAY = 0.75 * Wishes::DEATH;
constexpr double HASTE = 3;
constexpr double WIDEST_BEND = 70;       // Degrees between one jump and the next.
constexpr double LEAST_RING_RISK = 0.5;  // However good the landing, a ring is better avoided.

// With a `chainBonus` of 5, an `incChainBonus` of 1 and a chain of 3, the chain is worth 5 + 2 * 3
// * 1 = 11; the cap is 25, half of `WANTED`.
Wishes wishesForScore() {
  Wishes wishes;
  // A streak is worth its next award, and about as much again for those that follow.
  wishes.chain =
      std::min(WANTED / 2, gameParams.chainBonus + 2 * gameValues.chain * gameParams.incChainBonus);
  wishes.cleanup = gameParams.cleanupBonus + gameValues.cleanup * gameParams.incCleanupBonus;
  // An armed star changes the price of flying away and of the sun, but the black hole keeps its
  // own.
  if (gameValues.saving == SAVING_ARMED) wishes.flyAway = wishes.sun = RESCUE;
  return wishes;
}

void wishForComets(Wishes& wishes) {
  wishes.comet = 2 * WANTED;
  wishes.waitsForComets = true;
}

void seekObject(Wishes& wishes, PlanetObject object) {
  // The object is captured by value, as the wish outlives this call.
  wishes.isSought = [object](const Planet& planet) { return planet.object == object; };
}

// Runs after the weights for scoring are set, so whatever a case leaves alone keeps its scoring
// value.
void wishForObjective(Wishes& wishes, const Objective& objective) {
  using enum ObjectiveKind;
  switch (objective.kind) {
    case ScoreWithoutChain:
    case HopsWithoutChain: wishes.chain = SPOILT; break;
    case ScoreWithoutCleanup:
    case HopsWithoutCleanup: wishes.cleanup = SPOILT; break;
    case ScoreWithoutChainAndCleanup:
    case HopsWithoutChainAndCleanup: wishes.chain = wishes.cleanup = SPOILT; break;
    case Chain:
    case ChainDone:
    case MakeChainsInTime: wishes.chain = WANTED; break;
    case Cleanup:
    case CleanupDone:
    case MakeCleanupsInTime: wishes.cleanup = WANTED; break;
    case Hops:
    case HopsWithCharacter:
    case VisitPlanetsInTime: wishes.middlePlanet = STEP_FORWARD; break;
    case SpecificBonus: wishes.of(*objective.bonusKind) = WANTED_BONUS; break;
    case HopsWithoutSpecificBonus: wishes.shunned = {*objective.bonusKind}; break;
    case HopsWithoutBonus:
      wishes.shunned = {BonusKind::Star, BonusKind::Diamond, BonusKind::Plasma};
      break;
    case CollectMagnetParts:
    case BonusesWithMagnet: wishes.of(BonusKind::Magnet) = WANTED; break;
    case BonusesWithoutMagnet:
      // One part short of a set, the next part would complete the magnet; before that, parts may
      // still be taken.
      if (gameValues.magnet == PARTS_IN_SET - 1) wishes.shunned = {BonusKind::Magnet};
      break;
    case UseSavingStar:
      wishes.of(BonusKind::Saving) = WANTED;
      // Flying away uses the star up only if it is armed; until then it keeps its usual price.
      if (gameValues.saving == SAVING_ARMED) wishes.flyAway = WANTED;
      break;
    case UseReborn:
      if (gameValues.hops > 0 && errands::wantsReborn()) wishes.flyAway = WANTED;
      break;
    case TakeComet: wishForComets(wishes); break;
    // Turns the sign and triples the size, so time in flight is weighed the opposite way.
    case FlyingTime: wishes.flyingFrame *= -HASTE; break;
    case SeedFlag: seekObject(wishes, PlanetObject::FlagPole); break;
    case TurnLightOn: seekObject(wishes, PlanetObject::SunflowerOff); break;
    case SpecificPlanet:
      wishes.isSought = [kind = objective.planetKind](const Planet& planet) {
        return planet.behaviour == kind;
      };
      break;
    default: break;  // The rest are met by scoring and staying alive, or in the store.
  }
  if (objective.seconds && objective.kind != Playtime) wishes.waitingFrame *= HASTE;
}

template <class Visitor>
void forEachOnRing(const Planet& planet, Visitor visit) {
  bonusGroup->forEach([&](const Bonus& bonus) {
    if (bonus.onPlanet && bonus.planet_id == planet.planet_id && bonus.isInWorld()) visit(bonus);
  });
}

bool isShunned(const Bonus& bonus, const Wishes& wishes) {
  return std::ranges::count(wishes.shunned, bonus.bonusKind) > 0;
}

// The awards for taking the last of the start's ring and the last of the path.
double worthOfStreaks(const Flight& flight, const Wishes& wishes) {
  const Planet& start = player->currentPlanet();
  const Planet& target = *planetGroup->at(start.planet_id_next);
  const auto taken = [&](const Planet& planet, bool onRing) {
    return std::ranges::count_if(flight.bonuses, [&](const Bonus* bonus) {
      return bonus->planet_id == planet.planet_id && bonus->onPlanet == onRing;
    });
  };
  // An award falls due when the number taken equals the number left: 3 of 3 on the ring earn it, 2
  // of 3 don't.
  return (start.planetBonuses == taken(start, true) ? wishes.cleanup : 0) +
         (target.pathBonuses == taken(target, false) ? wishes.chain : 0);
}

// The chance that the ring of the planet landed on runs out before the character can leave. The
// jump after this one is not in view yet, but it leads roughly onwards.
double chanceOfUnwantedCleanup(const Flight& flight) {
  const Planet& planet = *flight.planet;
  const double landing = support::angle(planet.position(), flight.path.back());
  // Gives the degrees, within one full turn, that the character must turn with the planet to reach
  // a heading. On a planet with a negative speed and a landing at 90, the heading 60 is 30 away.
  const auto turnTo = [&](double heading) {
    return support::normalizeAngle(std::copysign(1, planet.rot_speed) * (heading - landing), 180);
  };
  const double frames = flight.wait + static_cast<double>(flight.path.size());
  double turnToLast = 0;
  forEachOnRing(planet, [&](const Bonus& bonus) {
    if (std::ranges::count(flight.bonuses, &bonus) > 0) return;
    const double gap = turnTo(bonus.onPlanetRotation + bonus.onPlanetDirection * frames);
    // The bonus moves as well, so the gap closes at the difference of the two speeds. With the
    // planet at 3 degrees a frame, the bonus at 1 and a gap of 60, they meet after 30 frames, in
    // which the planet turns 60 / (1 - 1/3) = 90.
    turnToLast = std::max(turnToLast, gap / (1 - bonus.onPlanetDirection / planet.rot_speed));
  });
  const double onwards = support::angle(player->currentPlanet().position(), planet.position());
  const double shortfall = turnTo(onwards) - turnToLast;
  // A positive shortfall means that the last bonus comes before the heading to leave by. At 35
  // degrees the share is 0.5 + 35 / 140 = 0.75 and the chance 0.875; from 70 up the chance is 1,
  // from -70 down it is 0.5.
  return std::lerp(LEAST_RING_RISK, 1, std::clamp(0.5 + shortfall / (2 * WIDEST_BEND), 0.0, 1.0));
}

// Arriving there, with the ring that standing there will bring in.
double worthOfLanding(const Flight& flight, const Wishes& wishes) {
  const Planet& start = player->currentPlanet();
  const Planet& planet = *flight.planet;
  if (&planet == &start) return NO_HEADWAY;

  double worth = planet.planet_id == start.planet_id_next ? STEP_FORWARD : wishes.middlePlanet;
  if (wishes.isSought(planet)) worth += WANTED;
  if (planet.planetBonuses) {
    // An unwelcome cleanup is weighed by its chance, for example -100 * 0.875 = -87.5; a welcome
    // one counts in full.
    worth += wishes.cleanup * (wishes.cleanup < 0 ? chanceOfUnwantedCleanup(flight) : 1);
  }
  bool isSpoilt = false;
  forEachOnRing(planet, [&](const Bonus& bonus) {
    // Bonuses already met on the flight are left out here, because `worthOf` adds them itself and
    // they would count twice.
    if (std::ranges::count(flight.bonuses, &bonus) == 0) worth += wishes.of(bonus.bonusKind);
    isSpoilt = isSpoilt || isShunned(bonus, wishes);
  });
  return isSpoilt ? worth + SPOILT : worth;
}

double worthOfEnding(const Flight& flight, const Wishes& wishes) {
  switch (flight.ending) {
    case Flight::Ending::FlewAway: return wishes.flyAway;
    case Flight::Ending::Burnt: return wishes.sun;
    case Flight::Ending::Swallowed: return wishes.blackHole;
    case Flight::Ending::Landed: break;
  }
  return worthOfLanding(flight, wishes) +
         wishes.flyingFrame * static_cast<double>(flight.path.size());
}

}  // namespace

Wishes wishesFor(Aim aim) {
  Wishes wishes = wishesForScore();
  switch (aim) {
    case Aim::Objective:
      // With no open objective the weights for scoring stand.
      if (const Objective* open = errands::openObjective()) wishForObjective(wishes, *open);
      break;
    case Aim::Score: break;
    case Aim::FlyAway: wishes.flyAway = AT_ANY_COST; break;
    case Aim::Sun: wishes.sun = AT_ANY_COST; break;
    case Aim::BlackHole: wishes.blackHole = AT_ANY_COST; break;
    case Aim::Comet: wishForComets(wishes); break;
  }
  return wishes;
}

double worthOf(const Flight& flight, const Wishes& wishes) {
  double worth = worthOfEnding(flight, wishes) + worthOfStreaks(flight, wishes);
  if (flight.catchesComet) worth += wishes.comet;
  // The fine for shunned bonuses met on the flight is charged once, however many there are.
  bool isSpoilt = false;
  for (const Bonus* bonus : flight.bonuses) {
    worth += wishes.of(bonus->bonusKind);
    isSpoilt = isSpoilt || isShunned(*bonus, wishes);
  }
  return isSpoilt ? worth + SPOILT : worth;
}

}  // namespace drive
