/*
 * Adds one planet per call to the end of the chain that the player hops along. A `Step` carries
 * the draft from stage to stage: `drawTarget` fixes size, spin and place, `addCompany` may add
 * something beside the jump or let the target move, and the endless mode may enlarge a lone
 * target. Planets are created only in `build`, so earlier stages can still change radius and
 * heading, though `rollPart` already updates the shared chances and counts in `gameValues`. Last,
 * `build` links the planet being left to the target and starts the path search.
 */
#include "world/generator.h"

#include <fmt/format.h>

#include <cmath>

#include "core/log.h"
#include "core/support/geometry.h"
#include "gameplay/game.h"
#include "platform/host/random.h"
#include "world/bonus.h"
#include "world/comet.h"
#include "world/level_definitions.h"
#include "world/sim.h"

namespace generator {
namespace {

constexpr double PLACEMENT_TO_HEADING = 90;
constexpr double MIN_TURN = 10;  // Degrees by which the chain of planets bends at each step.
constexpr double MAX_TURN = 70;

constexpr double PAIR_SHRINK = 0.9;  // Of a target and the middle planet beside it.
constexpr int MIN_RING = 6;
constexpr int MAX_RING = 10;
constexpr double RING_SWAP_CHANCE = 0.5;
constexpr double GRAVITRON_SPIN_SHARE = 0.25;

constexpr int CALM_INFINITY_PLANETS = 3;  // Up to this many, an endless run has no hazards.
constexpr double LARGE_PLANET_CHANCE = 0.1;
constexpr double LARGE_PLANET_SMALLEST_RADIUS = 60;

constexpr double COMET_CLOCK_LIMIT = 95;
constexpr double TUTORIAL_COMET_CLOCK_LIMIT = 106;

// The headings that the path search tries, counted from the target's placement angle.
struct Window {
  double first;
  double last;
};
// Heading 90 points straight at the target, so this reaches 10 degrees to either side. The two
// windows below mirror each other about 90, as 180 - 115 = 65 and 180 - 175 = 5.
constexpr Window DIRECT_WINDOW{80, 100};
constexpr Window CLOCKWISE_WINDOW{115, 175};
constexpr Window ANTICLOCKWISE_WINDOW{5, 65};

// One step of the chain while it is being drawn.
struct Step {
  Planet& previous;
  const Generation& record;
  double progress = 0;  // From 0 at the start of a run to 1 at full distance.
  StepRanges ranges;
  PlanetParams target;
  std::optional<PlanetParams> middle;  // A planet with a ring, a sun or a black hole.
  double angle_delta = 0;
  double angle = 0;
  double distance = 0;  // Centre to centre.
  double heading = 0;   // What the camera takes for the direction of the jump.
};

StepRanges interpolate(const StepRanges& from, const StepRanges& to, double progress) {
  const auto at = [&](double StepRanges::*field) {
    return std::lerp(from.*field, to.*field, progress);
  };
  // The list is filled by position, so it must follow the order of the fields in `StepRanges`.
  return {at(&StepRanges::speed_min),  at(&StepRanges::speed_max), at(&StepRanges::radius_min),
          at(&StepRanges::radius_max), at(&StepRanges::dist_min),  at(&StepRanges::dist_max)};
}

// Two plain planets in a row never look the same.
PlanetSkin drawSkin(const PlanetKind& kind, PlanetSkin previous) {
  const int count = static_cast<int>(kind.skin.size());
  const auto skinAt = [&](int index) { return kind.skin[static_cast<std::size_t>(index % count)]; };
  const int index = rng::between(0, count - 1);
  const bool repeats =
      kind.behaviour == Behaviour::Normal && count > 1 && skinAt(index) == previous;
  // Stepping back 1 to count - 1 places cannot land on the same index, and adding `count` keeps
  // the sum from going negative: with 4 skins, index 1 and a step of 2 give 5 - 2 = 3. A kind with
  // a single skin has to repeat.
  return skinAt(repeats ? index + count - rng::between(1, count - 1) : index);
}

PlanetParams generatePlanetParams(const Step& step) {
  const PlanetKind& kind = rng::pick(step.record.planet_kind);
  PlanetParams params{.behaviour = kind.behaviour, .skin = drawSkin(kind, step.previous.skin)};
  if (!kind.object.empty() && rng::uniform() < kind.object_pct) {
    params.object = rng::pick(kind.object);
  }
  params.radius = rng::between(step.ranges.radius_min, step.ranges.radius_max);
  params.rot_speed = std::lerp(step.ranges.speed_min, step.ranges.speed_max, rng::uniform());
  params.rot_speed *= support::randomSign();
  return params;
}

std::optional<BonusKind> drawPart() {
  // One roll covers both sets as stacked shares: with chances 0.1 and 0.2, a roll of 0.05 means
  // saving, 0.25 magnet and 0.6 nothing. A roll for a set that is already complete gives nothing
  // and does not pass to the other set.
  const double roll = rng::uniform();
  if (roll < gameValues.savingPct) {
    if (gameValues.saving + gameValues.savingIngame < PARTS_IN_SET) return BonusKind::Saving;
  } else if (roll < gameValues.savingPct + gameValues.magnetPct) {
    if (gameValues.magnet + gameValues.magnetIngame < PARTS_IN_SET) return BonusKind::Magnet;
  }
  return std::nullopt;
}

// A chance that pays out starts again from 0 and climbs back by halves, which spaces parts out.
void rollPart(Step& step) {
  // The draw must come first, because `settle` overwrites the chances that it reads.
  const std::optional<BonusKind> part = drawPart();
  const auto settle = [&](BonusKind set, double& chance, int& inWorld, double baseChance) {
    // With a base of 0.2, a chance that pays out goes 0, 0.1, 0.15, 0.175 over the steps that
    // follow.
    chance = part == set ? 0 : (chance + baseChance) / 2;
    if (part == set) ++inWorld;
  };
  settle(BonusKind::Saving, gameValues.savingPct, gameValues.savingIngame,
         step.record.saving_pct * gameParams.savingPercentageMul);
  settle(BonusKind::Magnet, gameValues.magnetPct, gameValues.magnetIngame,
         step.record.magnet_pct * gameParams.magnetPercentageMul);
  if (part) step.target.ring = BonusRing{.bonusCount = 1, .bonusKind = *part};
}

Step drawTarget(const Generation& record, Parts parts) {
  Step step{.previous = *planetGroup->at(planetGroup->numChildren()), .record = record};
  // Without the cap `std::lerp` would run on past the ranges for full distance.
  step.progress = std::min(1.0, gameValues.distance / gameParams.distanceMax);
  step.ranges = interpolate(record.distanceZero, record.distanceMax, step.progress);
  step.target = generatePlanetParams(step);
  if (parts == Parts::Allowed) rollPart(step);

  step.angle_delta = rng::between(MIN_TURN, MAX_TURN);
  step.angle_delta *= support::randomSign();
  step.angle = support::normalizeAngle(step.previous.angle.value_or(0) + step.angle_delta, 0);
  step.heading = step.angle + PLACEMENT_TO_HEADING;
  // The ranges hold gaps between surfaces, so both radii are added: a gap of 100 between radii 50
  // and 60 puts the centres 210 apart. Later changes of the target's radius leave its centre in
  // place and change the gap instead.
  step.distance = rng::between(step.ranges.dist_min, step.ranges.dist_max) + step.target.radius +
                  step.previous.radius;
  step.target.centre =
      step.previous.restingCentre() + support::headingVector(step.heading) * step.distance;
  return step;
}

// A place beside the line of the jump.
struct Aside {
  double share;  // Of the way back from the target.
  double offset;
};

Aside drawAside(Behaviour behaviour, double targetRadius) {
  const double roll = rng::uniform();
  if (behaviour == Behaviour::Sun) {
    const double share = std::lerp(0.3, 0.7, roll);
    return {share, rng::between(51, 150) + 50 * share};
  }
  if (behaviour == Behaviour::BlackHole) {
    const double share = std::lerp(0.15, 0.4, roll);
    return {share, targetRadius + rng::between(71, 120) + 10 * share};
  }
  // Here a place nearer the target lies further out: share 0.4 gives 180 plus 1 to 24, share 0.6
  // gives 135 plus the same.
  const double share = std::lerp(0.4, 0.6, roll);
  return {share, 225 * (1.2 - share) + rng::between(1, 24)};
}

// Always on the outside of the bend, away from the planets before.
Point generateMiddlePlanetPosition(Aside aside, const Step& step) {
  const Point way = step.target.centre - step.previous.restingCentre();
  // This is `way` turned by a quarter and cut to length 1, since the centres are `step.distance`
  // apart. The sign of the bend picks the side: a way of (200, 0) gives (0, -1) for a positive
  // bend and (0, 1) for a negative one.
  const Point outwards = Point{way.y, -way.x} / std::copysign(step.distance, step.angle_delta);
  return step.target.centre - way * aside.share + outwards * aside.offset;
}

void addMiddlePlanet(Step& step) {
  PlanetParams middle = generatePlanetParams(step);
  middle.centre =
      generateMiddlePlanetPosition(drawAside(middle.behaviour, step.target.radius), step);
  middle.radius *= PAIR_SHRINK;
  step.target.radius *= PAIR_SHRINK;
  middle.ring = BonusRing{rng::between(MIN_RING, MAX_RING), bonusClass::randomBonus()};
  if (step.target.ring && middle.ring->bonusKind != BonusKind::Plasma &&
      rng::uniform() < RING_SWAP_CHANCE) {
    std::swap(step.target.ring, middle.ring);
  }
  // The jump is now taken to point between the two planets. The path search is unaffected, as
  // `build` gives it `step.angle`.
  step.heading =
      support::angle(step.previous.restingCentre(), (step.target.centre + middle.centre) / 2);
  step.middle = middle;
}

void addGravitron(Step& step) {
  const PlanetKind& kind = rng::pick(step.record.grav_kind);
  const Aside aside = drawAside(kind.behaviour, step.target.radius);
  // The offset is above 0, so `gravSide` takes the sign of the bend, and that sign is what
  // `searchWindow` reads.
  step.middle = PlanetParams{.centre = generateMiddlePlanetPosition(aside, step),
                             .rot_speed = GRAVITRON_SPIN_SHARE * step.target.rot_speed,
                             .behaviour = kind.behaviour,
                             .skin = rng::pick(kind.skin),
                             .gravSide = step.angle_delta * aside.offset};
}

void addCompany(Step& step, bool allowHazards) {
  if (step.previous.moving) return;
  if (rng::uniform() < gameParams.secondPlanetPct) {
    addMiddlePlanet(step);
  } else if (allowHazards) {
    // One roll is shared between the two hazards: with 0.2 and 0.3, a roll of 0.1 adds a
    // gravitron, 0.4 makes the target move and 0.7 does neither.
    const double roll = rng::uniform();
    if (roll < step.record.gravitron_pct) {
      addGravitron(step);
    } else {
      step.target.moving = roll < step.record.gravitron_pct + step.record.moving_pct;
    }
  }
}

// Late in an endless run a lone, big target now and then grows in place and spins fast.
void rollLargePlanet(Step& step) {
  const StepRanges& far = step.record.distanceMax;
  const double roll = rng::uniform();
  // Only targets above the mean radius qualify, so growth stays below `LARGE_PLANET_RADIUS` less
  // that mean. `checkLargePlanets` in the level rules counts on this, because the centre stays put
  // and the gap shrinks.
  if (roll >= LARGE_PLANET_CHANCE || step.middle || step.progress <= LARGE_PLANET_PROGRESS ||
      step.target.radius <= (far.radius_min + far.radius_max) / 2) {
    return;
  }
  // The roll is below 0.1 here and serves again for the size: 0.05 / 0.1 = 0.5 gives radius 65.
  step.target.radius =
      std::lerp(LARGE_PLANET_SMALLEST_RADIUS, LARGE_PLANET_RADIUS, roll / LARGE_PLANET_CHANCE);
  step.target.rot_speed = std::lerp(8, 10, rng::uniform());
  G_log->add(fmt::format("MEGA PLANET (radius, speed) : {:.1f}, {:.1f}", step.target.radius,
                         step.target.rot_speed));
}

Window searchWindow(const Step& step) {
  // A middle planet with a ring has no `gravSide`, so the search still goes straight for the
  // target.
  if (!step.middle || !step.middle->gravSide) return DIRECT_WINDOW;
  return *step.middle->gravSide > 0 ? CLOCKWISE_WINDOW : ANTICLOCKWISE_WINDOW;
}

void build(const Step& step) {
  // The middle planet goes in first so that the target ends up last: the next `drawTarget` leaves
  // from the child at `numChildren()`.
  if (step.middle) planetClass::create(*step.middle);
  const Ref<Planet> target = planetClass::create(step.target);
  target->angle = step.angle;
  step.previous.planet_id_next = target->planet_id;
  step.previous.distance_next = step.distance;
  step.previous.angle_next = step.heading;

  const Window window = searchWindow(step);
  simClass::setupSimulation(step.previous.planet_id, step.angle + window.first,
                            step.angle + window.last);
}

}  // namespace

void generatePlanetStory(Parts parts) {
  Step step = drawTarget(levelParams.selected(), parts);
  addCompany(step, /*allowHazards=*/true);
  build(step);
}

void generatePlanetInfinity(Parts parts) {
  Step step = drawTarget(levelParams.infinity, parts);
  // The count is taken before this step adds its own planets.
  addCompany(step, /*allowHazards=*/planetGroup->numChildren() > CALM_INFINITY_PLANETS);
  // Has to follow `addCompany`, as it passes over targets that have a middle planet.
  rollLargePlanet(step);
  build(step);
}

void generateComet() {
  const double chance = levelParams.currentGeneration().comet_pct * gameParams.cometPercentageMul;
  const bool isTaught = levelParams.selected().tutorial == TutorialKind::Comet;
  const double limit = isTaught ? TUTORIAL_COMET_CLOCK_LIMIT : COMET_CLOCK_LIMIT;
  const bool isDue = !isStoryMode() || gameValues.timer < limit;
  if (rng::uniform() < chance && gameValues.cometState == CometState::None && isDue) {
    game::setCometFunction(comet::initComet);
  }
}

}  // namespace generator
