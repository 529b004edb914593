/*
 * Turns the run's counters into a percentage of the level's objective and reports the bucket it
 * falls in as an analytics event. A table decides which objectives are reported and how wide their
 * buckets are; the others yield "0".
 */
#include "core/support/statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/analytics.h"
#include "world/level_definitions.h"

namespace support {
namespace {

// Games played, and hops in this run, that it takes more than to be worth reporting.
constexpr double WARM_UP = 4;

// A row of the table; an objective without a row is reported as "0".
struct ReportedObjective {
  ObjectiveKind kind;
  double step;           // The width of a bucket, in percent.
  bool isTimed = false;  // Reported only once its time has run out.
};

using enum ObjectiveKind;

constexpr ReportedObjective REPORTED_OBJECTIVES[] = {
    {Hops, 20},
    {Score, 20},
    {ChainDone, 20},
    {SeedFlag, 20},
    {UseSavingStar, 100},
    {BonusesWithMagnet, 10},
    {TakeComet, 20},
    {CleanupDone, 20},
    {TurnLightOn, 20},
    {SpecificPlanet, 20},
    {SpecificBonus, 20},
    {ScoreWithoutChain, 10},
    {Cleanup, 10},
    {Chain, 10},
    {FlyingTime, 10},
    {Playtime, 10},
    {ScoreWithoutCleanup, 10},
    {GetScoreInTime, 20, true},
    {VisitPlanetsInTime, 20, true},
    {MakeCleanupsInTime, 20, true},
    {MakeChainsInTime, 20, true},
};

// In the units of the level's `param`.
double achieved(const Level& level) {
  if (level.objective == Score) return gameValues.score + gameValues.scoreToAdd;
  // flyingTime is what is left, in milliseconds: with a param of 30 and 12000 left, 18 seconds are
  // achieved.
  if (level.objective == FlyingTime) return level.param - gameValues.flyingTime / 1000;
  return gameValues.*gameObjectives[level.objective].counter;
}

std::string objectiveBucket(const Level& level) {
  const auto row =
      std::ranges::find(REPORTED_OBJECTIVES, level.objective, &ReportedObjective::kind);
  if (row == std::end(REPORTED_OBJECTIVES)) return "0";
  // Until the time has run out the result is not final, so no bucket is given.
  if (row->isTimed && gameValues.playtime < level.seconds) return "0";
  // 20 achieved out of 50 is 40 percent, which a step of 20 reports as "040-059".
  return getValueForStatistic(achieved(level) / level.param * 100, row->step);
}

}  // namespace

bool isRelevantStatistics() {
  // Both limits are exclusive, so reporting starts with the fifth game and the fifth hop.
  return gameValues.globalGamesPlayed > WARM_UP && gameValues.hops > WARM_UP;
}

std::string getValueForStatistic(double value, double step) {
  // Rounds down to a multiple of the step, and the upper end is inclusive. Values above 100 get
  // buckets too: 130 with step 20 gives "120-139".
  const double lower = std::floor(value / step) * step;
  return fmt::format("{:03.0f}-{:03.0f}", lower, lower + step - 1);
}

void statistics_objectivePercentCompleted() {
  analytics::newEvent(
      {.event_id = fmt::format("l{}:objectivePercentvalue:{}", gameValues.levelSelected,
                               objectiveBucket(levelParams.selected()))});
}

}  // namespace support
