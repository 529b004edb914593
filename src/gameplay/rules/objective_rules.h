// What the scoring rules tell the objective rules.
#pragma once

namespace gameSupport {

// When an objective is looked at. `OwnEvent` is the moment at which its counter moves, and
// whoever moves it asks for the test.
enum class Moment { Award, NewPlanet, ChainAward, CleanupAward, OwnEvent };

// Moves and tests the active objective, if this is a story run and one of its moments.
void applyObjectiveRules(Moment moment);

// Gives the counters the values that they start a run with.
void resetObjectiveCounters();

}  // namespace gameSupport
