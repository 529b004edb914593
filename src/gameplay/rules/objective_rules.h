// What the scoring rules tell the objective rules.
#pragma once

namespace gameSupport {

// When an objective is looked at. `OwnEvent` is the moment at which its counter moves, and
// whoever moves it asks for the test.
enum class Moment { Award, NewPlanet, ChainAward, CleanupAward, OwnEvent };

// Moves and tests the active objective, if this is a story run and one of its moments.
void applyObjectiveRules(Moment moment);

// A new planet's flag is planted, or its lamp lit, and counted, whatever the objective's state;
// in infinity runs neither happens. Each acts among the rules of a new planet, at the place of the
// objective that counts it.
void seedFlag();
void lightLamp();

// Gives the counters the values that they start a run with.
void resetObjectiveCounters();

}  // namespace gameSupport
