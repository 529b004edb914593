// The kinds of objective: what moves each one's counter, and what meets it.

#include "gameplay/rules/objective_rules.h"

#include <algorithm>

#include "gameplay/hud/bonus_text.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/rules.h"
#include "gameplay/sound.h"
#include "platform/host/host.h"
#include "world/level_definitions.h"
#include "world/player.h"

namespace gameSupport {
namespace {

using Kind = ObjectiveKind;
using Field = double GameValues::*;

// The counter is a pointer to a member of `gameValues`, so a const objective still gives a
// writable number. It must not be null; resetObjectiveCounters() checks that itself.
double& counterOf(const Objective& objective) { return gameValues.*objective.counter; }
// addScore() puts new points into `scoreToAdd`, not into `score`. Summing both lets a goal be met
// at the award, before the shown score has caught up.
double earnedScore() { return gameValues.score + gameValues.scoreToAdd; }

// --- Goals ---

bool never(const Objective&) { return false; }
bool counterAtTarget(const Objective& objective) { return counterOf(objective) >= objective.param; }
// One more than the target is needed: with a param of 5 the counter must reach 6.
bool counterPastTarget(const Objective& objective) {
  return counterOf(objective) > objective.param;
}
bool scoreAtTarget(const Objective& objective) { return earnedScore() >= objective.param; }
bool playedLongEnough(const Objective& objective) {
  return gameValues.playtime >= objective.seconds;
}
// The flying time runs down, so the goal is met when less than a millisecond is left.
bool flownLongEnough(const Objective&) { return gameValues.flyingTime < 1; }
bool magnetJustBuilt(const Objective&) { return gameValues.magnet == PARTS_IN_SET; }

template <Field FIELD>
bool atTarget(const Objective& objective) {
  return gameValues.*FIELD >= objective.param;
}

// --- Conditions ---

bool always(const Objective&) { return true; }
bool noChain(const Objective&) { return gameValues.chainDone == 0; }
bool noCleanup(const Objective&) { return gameValues.cleanupDone == 0; }
bool noStreak(const Objective& objective) { return noChain(objective) && noCleanup(objective); }
// An empty `seconds` compares below any number, so without a limit this is false and nothing is
// counted.
bool inTime(const Objective& objective) { return gameValues.playtime <= objective.seconds; }
bool wearsHead(const Objective& objective) { return gameValues.player_head == objective.param2; }
bool onWantedPlanet(const Objective& objective) {
  return player->currentPlanet().behaviour == objective.planetKind;
}

// --- Steps of a counter ---

void addOne(const Objective& objective) { ++counterOf(objective); }
void followScore(const Objective& objective) { counterOf(objective) = earnedScore(); }

// A hop on which a forbidden collectible was taken has its mark set, and does not count.
template <int GameValues::*MARK>
void addCleanHop(const Objective& objective) {
  // Reads the mark and clears it in one go, so a mark costs exactly one landing and the next clean
  // hop counts again.
  if (std::exchange(gameValues.*MARK, 0) == 0) addOne(objective);
}

// The counter is not reset with the run's statistics.
constexpr std::optional<double> KEPT;
// The drop onto the home planet is counted too, and brings the counter to 0.
constexpr double BEFORE_DROP = -1;

struct Rule {
  Kind kind;
  Moment moment;
  bool (*goal)(const Objective&);
  bool (*condition)(const Objective&) = always;  // Without it, nothing is counted or met.
  void (*step)(const Objective&) = nullptr;      // Null when the counter is moved elsewhere.
  std::optional<double> start = 0;
  void (*event)() = nullptr;  // What the moment sets off first, whatever the objective's state.
};

using enum Moment;

// ruleOf() uses the kind as an index, so the rows must stand in the order of the enum. A null step
// means that the counter has moved before the test: addHop(), for example, raises `hops` before it
// applies the NewPlanet rules. Rows with the goal `never` cannot be completed through
// testObjective().
constexpr Rule RULES[] = {
    {Kind::Score, Award, scoreAtTarget},
    {Kind::TotalScore, Award, counterAtTarget, always, nullptr, KEPT},
    {Kind::ScoreWithoutChain, Award, counterAtTarget, noChain, followScore},
    {Kind::ScoreWithoutCleanup, Award, counterAtTarget, noCleanup, followScore},
    {Kind::ScoreWithoutChainAndCleanup, Award, scoreAtTarget, noStreak},
    {Kind::Hops, NewPlanet, counterAtTarget, always, nullptr, BEFORE_DROP},
    {Kind::HopsWithoutChain, NewPlanet, atTarget<&GameValues::hops>, noChain},
    {Kind::HopsWithoutCleanup, NewPlanet, atTarget<&GameValues::hops>, noCleanup},
    {Kind::HopsWithoutChainAndCleanup, NewPlanet, atTarget<&GameValues::hops>, noStreak},
    {Kind::Chain, ChainAward, counterAtTarget},
    {Kind::ChainDone, ChainAward, counterAtTarget},
    {Kind::Cleanup, CleanupAward, counterAtTarget},
    {Kind::CleanupDone, CleanupAward, counterAtTarget},
    {Kind::SpecificBonus, OwnEvent, counterAtTarget},
    {Kind::Playtime, OwnEvent, playedLongEnough},
    {Kind::CollectMagnetParts, OwnEvent, magnetJustBuilt},
    {Kind::BonusesWithMagnet, OwnEvent, counterAtTarget},
    {Kind::BonusesWithoutMagnet, OwnEvent, counterAtTarget},
    {Kind::TakeComet, OwnEvent, counterAtTarget},
    {Kind::UseSavingStar, OwnEvent, counterAtTarget},
    {Kind::GetScoreInTime, Award, counterAtTarget, inTime, followScore},
    {Kind::VisitPlanetsInTime, NewPlanet, counterAtTarget, inTime, addOne, BEFORE_DROP},
    {Kind::MakeChainsInTime, ChainAward, atTarget<&GameValues::chainDone>, inTime, addOne},
    {Kind::MakeCleanupsInTime, CleanupAward, atTarget<&GameValues::cleanupDone>, inTime, addOne},
    {Kind::MakeChainsAndCleanupsInTime, OwnEvent, never},
    {Kind::FlyingTime, OwnEvent, flownLongEnough, always, nullptr, KEPT},
    {Kind::SpecificPlanet, NewPlanet, counterAtTarget, onWantedPlanet, addOne},
    {Kind::SeedFlag, NewPlanet, counterAtTarget, always, nullptr, 0, seedFlag},
    {Kind::HopsWithoutBonus, NewPlanet, counterPastTarget, always,
     addCleanHop<&GameValues::hopsWithoutBonusHelper>},
    {Kind::HopsWithoutSpecificBonus, NewPlanet, counterPastTarget, always,
     addCleanHop<&GameValues::hopsWithoutSpecificBonusHelper>},
    {Kind::TurnLightOn, NewPlanet, counterAtTarget, always, nullptr, 0, lightLamp},
    {Kind::TurnLightOff, OwnEvent, never},
    {Kind::GameFinished, OwnEvent, never},
    {Kind::HopsWithCharacter, NewPlanet, counterPastTarget, wearsHead, addOne, BEFORE_DROP},
    {Kind::SpendDiamondsInStore, NewPlanet, counterAtTarget, always, nullptr, KEPT},
    {Kind::UseReborn, OwnEvent, counterAtTarget, always, nullptr, KEPT},
};

constexpr const Rule& ruleOf(Kind kind) { return RULES[static_cast<std::size_t>(kind)]; }

// Compares addresses, so a row that is misplaced or listed twice stops the build. The size check
// catches kinds missing at the end, which the loop alone would not notice.
constexpr bool hasEveryKindInOrder() {
  for (const Rule& rule : RULES) {
    if (&ruleOf(rule.kind) != &rule) return false;
  }
  return std::size(RULES) == ENUM_TEXTS<Kind>.size();
}
static_assert(hasEveryKindInOrder());

// The common gate for moving or testing a counter. Objectives that are idle or already met fail
// it, and so does an active one whose condition is broken, for as long as it stays broken.
bool isCounting(Kind kind) {
  const Objective& objective = gameObjectives[kind];
  return isStoryMode() && objective.isActive() && ruleOf(kind).condition(objective);
}

// What completing the objective sets to its target; null when there is nothing to set.
Field completedField(const Objective& objective) {
  switch (objective.kind) {
    case Kind::GetScoreInTime:
    case Kind::ScoreWithoutChain:
    case Kind::ScoreWithoutCleanup: return &GameValues::score;
    case Kind::CollectMagnetParts: return &GameValues::magnet;
    // This may be null as well, for an objective without a counter.
    default: return objective.counter;
  }
}

// A collectible on the jump path also spoils the hop that is under way.
void breakCleanHops(Kind kind, int& mark, const Bonus& bonus) {
  if (!isCounting(kind)) return;
  // The run of clean hops starts over. If four were counted and a star on the path is taken, the
  // count drops to 0, the landing only clears the mark, and the hop after it brings 1. A star on a
  // planet sets no mark, so the next landing counts.
  counterOf(gameObjectives[kind]) = 0;
  if (!bonus.onPlanet) mark = 1;
}

}  // namespace

void setObjectives(bool afterLoad) {
  // Clears what an earlier level left in every objective, before the selected one gets its terms.
  // After a load the states are kept, so a saved objective that was met stays met.
  for (Objective& objective : gameObjectives) {
    objective.param = 0;
    objective.toGo.reset();
    if (!afterLoad) objective.state = ObjectiveState::Idle;
  }

  const Level& level = levelParams.selected();
  Objective& objective = gameObjectives[level.objective];
  // Assigns only the terms, the base part of the objective; its state and `toGo` are left as they
  // are.
  static_cast<ObjectiveTerms&>(objective) = level;
  if (afterLoad) return;

  objective.state = ObjectiveState::Active;
  // These two have a KEPT start, so resetObjectiveCounters() passes them over and their count can
  // span several runs. It starts from 0 here, when the level's objective is made active, but not
  // after a load.
  if (objective.kind == Kind::TotalScore || objective.kind == Kind::UseReborn) {
    counterOf(objective) = 0;
  }
}

void resetObjectiveCounters() {
  for (const Objective& objective : gameObjectives) {
    const std::optional<double> start = ruleOf(objective.kind).start;
    if (objective.counter && start) counterOf(objective) = *start;
  }
  // Both marks start set, so the drop onto the home planet is not counted as a clean hop.
  gameValues.hopsWithoutBonusHelper = gameValues.hopsWithoutSpecificBonusHelper = 1;
}

void objectiveCompleted(Objective& objective) {
  // A second call for the same objective does nothing, so the text and the sound come once.
  if (!objective.isActive()) return;
  objective.state = ObjectiveState::Completing;
  if (const Field field = completedField(objective)) {
    // Pins the counter and the shown progress to the target: if 23 were counted and 20 wanted,
    // both become 20. The flying time runs down, so its end value is 0.
    objective.toGo = gameValues.*field = objective.kind == Kind::FlyingTime ? 0 : objective.param;
  }
  bonusText::show({.name = bonusText::NAME_OBJECTIVE_COMPLETED});
  objective.state = ObjectiveState::Met;
  playEffectSound(sounds.objectiveCompletedSound);
  G_objectiveState->update();
}

bool allObjectivesCompleted() {
  return std::ranges::all_of(gameObjectives, [](const Objective& objective) {
    // Idle objectives do not stand in the way, so in effect the selected one decides.
    return objective.state == ObjectiveState::Idle || objective.isMet();
  });
}

void testObjective(ObjectiveKind kind) {
  Objective& objective = gameObjectives[kind];
  if (isCounting(kind) && ruleOf(kind).goal(objective)) objectiveCompleted(objective);
}

void advanceObjective(ObjectiveKind kind) {
  if (!isCounting(kind)) return;
  // Count first, then test, so the event that reaches the target also completes the objective.
  addOne(gameObjectives[kind]);
  testObjective(kind);
}

// In the order of the table: the sounds of the effects' channel cut each other off.
void applyObjectiveRules(Moment moment) {
  if (!isStoryMode()) return;
  for (const Rule& rule : RULES) {
    if (rule.moment != moment) continue;
    // The event comes before the gate and the test: it plants the flag or lights the lamp even
    // when the objective is not active, and when it is, the test already sees the raised counter.
    if (rule.event) rule.event();
    if (!isCounting(rule.kind)) continue;
    if (rule.step) rule.step(gameObjectives[rule.kind]);
    testObjective(rule.kind);
  }
}

void countBonusForObjectives(const Bonus& bonus) {
  if (!isStoryMode()) return;
  advanceObjective(bonus.magnetized ? Kind::BonusesWithMagnet : Kind::BonusesWithoutMagnet);
  // Only an unbroken series without the magnet counts, so one magnetized collectible sets it back
  // to 0, whichever objective is active.
  if (bonus.magnetized) gameValues.bonusesWithoutMagnet = 0;

  const auto isNamedBy = [&](Kind kind) {
    return gameObjectives[kind].bonusKind == bonus.bonusKind;
  };
  if (isNamedBy(Kind::SpecificBonus)) advanceObjective(Kind::SpecificBonus);
  if (isNamedBy(Kind::HopsWithoutSpecificBonus)) {
    breakCleanHops(Kind::HopsWithoutSpecificBonus, gameValues.hopsWithoutSpecificBonusHelper,
                   bonus);
  }
  // Parts do not break this kind of clean hop, while the check for a named collectible above does
  // not ask whether it is a part.
  if (!bonus.isPart()) {
    breakCleanHops(Kind::HopsWithoutBonus, gameValues.hopsWithoutBonusHelper, bonus);
  }
}

// The drop onto the home planet is no flight of the player's: it winds the time up instead.
void updateObjectiveFlyingTimer() {
  if (!isCounting(Kind::FlyingTime) || !isPlaying()) return;
  // While `hops` is below 0, or once the time is used up, the time is wound up to its full length:
  // 3 seconds give 3000. Otherwise one frame is taken off. The test follows in the same call, so a
  // time that has just run out meets the goal before a later frame could wind it up again.
  if (gameValues.hops >= 0 && gameValues.flyingTime > 0) {
    gameValues.flyingTime -= host::STEP_MILLISECONDS;
  } else {
    gameValues.flyingTime = gameObjectives[Kind::FlyingTime].seconds.value_or(0) * 1000;
  }
  testObjective(Kind::FlyingTime);
  G_objectiveState->update();
}

}  // namespace gameSupport
