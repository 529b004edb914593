// What the game relies on in the level file, beyond its form. Each rule guards against a level that
// cannot be passed or a planet that cannot be drawn.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "world/generator.h"
#include "world/level_file.h"

namespace levelFile {
namespace {

using enum ObjectiveKind;

// `checkCampaign` demands more levels than this, so `checkOpening` can look this one up without a
// test.
constexpr int STORE_LEVEL = 2;
constexpr int FIRST_LEVEL_WITH_REBORN = 3;
constexpr int EARLIEST_INFINITY_LEVEL = 2;
constexpr int LATEST_INFINITY_LEVEL = 9;
constexpr double SCORE_STEP = 10;
// The first level shows its jump hints on the first three planets.
constexpr double FIRST_LEVEL_LEAST_HOPS = 3;
// A run's first target lies level 1's mean gap from the home planet, centre to centre.
constexpr double FIRST_TARGET_CLEARANCE = 120;
// Around smaller planets every path that a black hole bends ends inside it.
constexpr double SMALLEST_RADIUS_BESIDE_BLACK_HOLE = 45;

template <class T>
bool isOneOf(T value, std::initializer_list<T> values) {
  return std::ranges::count(values, value) > 0;
}

template <class T>
bool contains(const std::vector<T>& list, T value) {
  return std::ranges::count(list, value) > 0;
}

bool hasBehaviour(const std::vector<PlanetKind>& kinds, Behaviour behaviour) {
  return std::ranges::count(kinds, behaviour, &PlanetKind::behaviour) > 0;
}

bool hasObject(const Generation& record, PlanetObject object) {
  // An object listed with a chance of 0 does not count, since the generator would never draw it.
  return std::ranges::any_of(record.planet_kind, [object](const PlanetKind& kind) {
    return kind.object_pct > 0 && contains(kind.object, object);
  });
}

bool isGravitron(const PlanetKind& kind) {
  return isOneOf(kind.behaviour, {Behaviour::Sun, Behaviour::BlackHole});
}

void checkGeneration(const Generation& record, const Place& place) {
  // Targets and the ringed planets beside them are drawn from `planet_kind`, while suns and black
  // holes enter a run through `addGravitron`, which draws from `grav_kind`. The two lists must not
  // mix.
  place.require(std::ranges::none_of(record.planet_kind, isGravitron), "planet_kind",
                "cannot hold suns or black holes");
  place.require(std::ranges::all_of(record.grav_kind, isGravitron), "grav_kind",
                "holds only suns and black holes");
  // Magnet and saving parts have chances of their own and do not come from this list.
  for (const BonusKind kind : record.bonus_kind) {
    place.require(isOneOf(kind, {BonusKind::Star, BonusKind::Plasma}), "bonus_kind",
                  "holds only star and plasma");
  }
  // A level may inherit black holes as long as its `gravitron_pct` is 0. Testing the smaller of
  // the two ends is enough, because the radius range is interpolated between them and does not
  // fall below it.
  if (record.gravitron_pct > 0 && hasBehaviour(record.grav_kind, Behaviour::BlackHole)) {
    const double smallest = std::min(record.distanceZero.radius_min, record.distanceMax.radius_min);
    place.require(smallest >= SMALLEST_RADIUS_BESIDE_BLACK_HOLE, "grav_kind",
                  fmt::format("has black holes, which need planets of radius {} or more",
                              SMALLEST_RADIUS_BESIDE_BLACK_HOLE));
  }
}

void checkStarScores(const Level& level, const Place& place) {
  // Starting at 0 keeps the first score above 0. After that, 100 then 250 passes, 100 then 100
  // does not rise, and 105 is not a multiple of ten.
  double previous = 0;
  for (const double score : level.star_scores) {
    place.require(score > previous && std::fmod(score, SCORE_STEP) == 0, "star_scores",
                  "must rise, in tens");
    previous = score;
  }
}

void checkExtraFields(const Level& level, const Place& place) {
  const auto onlyFor = [&](std::initializer_list<ObjectiveKind> kinds, std::string_view field,
                           bool isGiven) {
    // Tests both directions at once: a field that the objective needs must be there, and one that
    // it does not use must be absent. `Playtime` without seconds fails, and so does `Hops` with
    // them. The message says which way it went wrong.
    place.require(isGiven == isOneOf(level.objective, kinds), field,
                  isGiven ? "does not belong to this objective" : "is missing");
  };
  onlyFor({Playtime, FlyingTime, GetScoreInTime, VisitPlanetsInTime, MakeChainsInTime,
           MakeCleanupsInTime},
          "seconds", level.seconds.has_value());
  onlyFor({SpecificBonus, HopsWithoutSpecificBonus}, "bonusKind", level.bonusKind.has_value());
  onlyFor({SpecificPlanet}, "planetKind", level.planetKind.has_value());
  onlyFor({HopsWithCharacter}, "param2", level.param2.has_value());
  place.require(!level.seconds || *level.seconds > 0, "seconds", "must be above 0");
}

// Meeting an objective writes `param` into its counter, so it must be a value that fits there.
void checkParam(const Level& level, const Place& place) {
  place.require(level.param > 0, "param", "must be above 0");
  // The first star score is the pass mark, so a `param` of 100 against a first score of 120 is
  // refused, while 120 passes.
  if (isOneOf(level.objective, {Score, GetScoreInTime, ScoreWithoutChain, ScoreWithoutCleanup})) {
    place.require(level.param >= level.star_scores.front(), "param",
                  "must reach the first star score, or a skip would not pass the level");
  }
  if (isOneOf(level.objective, {Playtime, FlyingTime})) {
    place.require(level.param == level.seconds, "param", "must equal the seconds");
  }
  if (level.objective == CollectMagnetParts) {
    place.require(level.param == PARTS_IN_SET, "param", "must be a whole set of parts");
  }
}

// The level must generate what its objective asks for and what its card explains.
void checkSubjects(const Level& level, const Place& place) {
  const ObjectiveKind goal = level.objective;
  const auto provide = [&](bool isNeeded, std::string_view field, bool isGenerated) {
    // Fails only when something is needed and not generated; a level may offer more than its
    // objective asks for.
    place.require(!isNeeded || isGenerated, field, "lacks what the objective or the card needs");
  };
  // The chances tested are the completed ones, so a level passes on a `magnet_pct` that it
  // inherits. Comparing an empty `bonusKind` or `tutorial` with a value is false, so levels
  // without them need no guard.
  provide(isOneOf(goal, {CollectMagnetParts, BonusesWithMagnet}) ||
              level.bonusKind == BonusKind::Magnet || level.tutorial == TutorialKind::Magnet,
          "magnet_pct", level.magnet_pct > 0);
  provide(goal == UseSavingStar || level.bonusKind == BonusKind::Saving ||
              level.tutorial == TutorialKind::Saving,
          "saving_pct", level.saving_pct > 0);
  provide(goal == TakeComet || level.tutorial == TutorialKind::Comet, "comet_pct",
          level.comet_pct > 0);
  provide(level.bonusKind == BonusKind::Plasma || level.tutorial == TutorialKind::Plasma,
          "bonus_kind", contains(level.bonus_kind, BonusKind::Plasma));
  // One of the three is enough; if all are 0, the error is filed under `magnet_pct`.
  provide(level.tutorial == TutorialKind::Upgrade, "magnet_pct",
          level.magnet_pct > 0 || level.saving_pct > 0 || level.comet_pct > 0);
  provide(goal == SeedFlag, "planet_kind", hasObject(level, PlanetObject::FlagPole));
  provide(goal == TurnLightOn, "planet_kind", hasObject(level, PlanetObject::SunflowerOff));
  // `checkGeneration` has already kept suns and black holes out of `planet_kind`, so an objective
  // that names one of them fails here.
  if (level.planetKind) {
    provide(true, "planet_kind", hasBehaviour(level.planet_kind, *level.planetKind));
  }
}

void checkLevel(const Level& level, bool isLast, const Place& place) {
  place.require(!isOneOf(level.objective, {TurnLightOff, MakeChainsAndCleanupsInTime}), "objective",
                "can never be met");
  place.require((level.objective == GameFinished) == isLast, "objective",
                "is gameFinished on the last level, and only there");
  place.require(level.timerAdd > 0, "timerAdd", "must be above 0");
  // The first broken rule throws, so the order of these calls decides which mistake is named when
  // a level has several.
  checkStarScores(level, place);
  checkExtraFields(level, place);
  checkParam(level, place);
  checkGeneration(level, place);
  checkSubjects(level, place);
}

void checkOpening(const NumberedList<Level>& levels) {
  const StepRanges& start = levels[1].distanceZero;
  // Gaps of 150 to 250 average 200 and radii of 50 to 70 average 60, which leaves 140 and passes
  // the 120 asked for below.
  const double meanGap = (start.dist_min + start.dist_max) / 2;
  const double meanRadius = (start.radius_min + start.radius_max) / 2;
  const Place first = Place::ofLevel(1);
  first.require(!levels[1].tutorial, "tutorial", "would hide the hints of the first jumps");
  first.require(isOneOf(levels[1].objective, {Hops, HopsWithoutChain, HopsWithoutCleanup,
                                              HopsWithoutChainAndCleanup, VisitPlanetsInTime}),
                "objective", "must count hops, so that the hints of the first jumps are seen");
  first.require(levels[1].param >= FIRST_LEVEL_LEAST_HOPS, "param",
                fmt::format("must ask for {} hops or more", FIRST_LEVEL_LEAST_HOPS));
  first.require(meanGap - meanRadius >= FIRST_TARGET_CLEARANCE, "distanceZero_dist",
                fmt::format("must average {} more than the radius", FIRST_TARGET_CLEARANCE));

  const Place store = Place::ofLevel(STORE_LEVEL);
  store.require(levels[STORE_LEVEL].tutorial == TutorialKind::Store, "tutorial", "must be store");
  store.require(levels[STORE_LEVEL].objective == SpendDiamondsInStore, "objective",
                "must be spendDiamondsInStore");
}

void checkCards(const NumberedList<Level>& levels) {
  std::set<TutorialKind> shown;
  for (int number = 1; number <= levels.size(); ++number) {
    const Level& level = levels[number];
    const Place place = Place::ofLevel(number);
    if (level.tutorial) {
      // `insert` gives false in `second` when the card is already in the set, so a card can appear
      // only once in the campaign.
      place.require(shown.insert(*level.tutorial).second, "tutorial", "was shown before");
    }
    place.require(level.tutorial != TutorialKind::Reborn || number >= FIRST_LEVEL_WITH_REBORN,
                  "tutorial", "comes before a reborn is offered");
    // Runs after the level's own card was added, so the reborn card and the objective may share a
    // level.
    place.require(level.objective != UseReborn || shown.contains(TutorialKind::Reborn), "objective",
                  "comes before the reborn card");
  }
}

void checkSectors(const NumberedList<Sector>& sectors) {
  int previousEnd = 0;
  for (int number = 1; number <= sectors.size(); ++number) {
    const Place place{fmt::format("sector {}", number)};
    // Ends must rise strictly, or a sector would hold no level: after an end of 8, the next must
    // be 9 or more.
    place.require(sectors[number].end_level > previousEnd, "end_level", "must rise");
    previousEnd = sectors[number].end_level;
  }
}

// The shortest gap between two surfaces that a level can draw.
double shortestGap(const Generation& record) {
  // Gaps are interpolated between the two ends, so no point of the run has a shorter minimum than
  // the smaller one.
  return std::min(record.distanceZero.dist_min, record.distanceMax.dist_min);
}

// A large planet grows towards the planet before it, and leaves a hop no shorter than the story's.
void checkLargePlanets(const InfinityRecord& record, const NumberedList<Level>& levels) {
  double storyGap = shortestGap(levels[1]);
  for (const Level& level : levels) storyGap = std::min(storyGap, shortestGap(level));
  const StepRanges& near = record.distanceZero;
  const StepRanges& far = record.distanceMax;
  // Large planets appear only beyond half distance, so the shortest gap lies at that point or at
  // the end: with minimums of 100 near and 160 far, it is 130.
  const double gapWhenLarge = std::min(
      std::lerp(near.dist_min, far.dist_min, generator::LARGE_PLANET_PROGRESS), far.dist_min);
  // Targets at or below the mean radius do not grow, so from a mean of 50 the growth stays under
  // 20. With a gap of 130 that leaves 130 - 20 = 110, which must not be less than `storyGap`.
  const double growth = generator::LARGE_PLANET_RADIUS - (far.radius_min + far.radius_max) / 2;
  Place{"infinity"}.require(
      std::floor(gapWhenLarge) - growth >= storyGap, "distanceMax_dist",
      fmt::format(
          "leaves too short a hop to a planet grown to radius {}: {} against {} in the story",
          generator::LARGE_PLANET_RADIUS, std::floor(gapWhenLarge) - growth, storyGap));
}

void checkInfinity(const InfinityRecord& record, const NumberedList<Level>& levels) {
  const Place place{"infinity"};
  checkGeneration(record, place);
  checkLargePlanets(record, levels);
  place.require(!contains(record.bonus_kind, BonusKind::Plasma), "bonus_kind",
                "cannot hold plasma, which would drain the hidden clock");
  place.require(
      record.unlock_in_level >= EARLIEST_INFINITY_LEVEL &&
          record.unlock_in_level <= LATEST_INFINITY_LEVEL,
      "unlock_in_level",
      fmt::format("must lie between {} and {}", EARLIEST_INFINITY_LEVEL, LATEST_INFINITY_LEVEL));
}

bool suits(PlanetSkin skin, Behaviour behaviour) {
  // Water needs the effect group that the special behaviours use for themselves.
  if (skin == PlanetSkin::Water) return behaviour == Behaviour::Normal;
  // Each comparison ties skin and behaviour together in both directions: a sun skin on a normal
  // planet fails, and so does a sun with a grass skin. Grass on a normal planet passes, because
  // both sides are false in each comparison.
  return (skin == PlanetSkin::Sun) == (behaviour == Behaviour::Sun) &&
         (skin == PlanetSkin::BlackHole) == (behaviour == Behaviour::BlackHole);
}

}  // namespace

void checkPlanetKind(const PlanetKind& kind, const Place& place) {
  place.require(kind.behaviour != Behaviour::Home, "behaviour", "cannot be home");
  for (const PlanetSkin skin : kind.skin) {
    place.require(suits(skin, kind.behaviour), "skin", "does not suit the behaviour");
  }
  const bool carriesObjects =
      isOneOf(kind.behaviour, {Behaviour::Normal, Behaviour::ForceOut, Behaviour::Invisible});
  // An empty list suits every behaviour, so kinds that cannot carry objects simply leave the field
  // out.
  place.require(carriesObjects || kind.object.empty(), "object", "does not suit the behaviour");
  place.require(kind.object_pct >= 0 && kind.object_pct <= 1, "object_pct",
                "must lie between 0 and 1");
}

void checkCampaign(const LevelParams& campaign) {
  const NumberedList<Level>& levels = campaign.levels;
  // Has to come first: later checks look up levels 1 and 2 without asking whether they exist.
  Place{"top level"}.require(levels.size() > STORE_LEVEL, "levels", "are too few");
  checkSectors(campaign.sectors);
  for (int number = 1; number <= levels.size(); ++number) {
    checkLevel(levels[number], number == levels.size(), Place::ofLevel(number));
  }
  checkOpening(levels);
  checkCards(levels);
  checkInfinity(campaign.infinity, levels);
}

}  // namespace levelFile
