// The rules of a run: what scores, and what meets an objective.
#pragma once

#include "state/game_objectives.h"
#include "world/bonus.h"

namespace gameSupport {

// --- Scoring ---

// Awards score units and answers the points that they gave.
double addScore(double units);
// Counts the landing on the planet that the character stands on.
void addHop();

// The bonus was the last of its ring, or of its jump path.
enum class Streak { Cleanup, Chain };
void takeBonusScore(double units, Streak streak, const Bonus& bonus);

void takeMagnet(const Bonus& part);
void takeSavingStar(const Bonus& part);
// The armed saving star takes over the flight.
void activateSavingStar();

void resetGameStats();

// --- Objectives ---

// Makes the selected level's objective the active one. After a load the saved states stay.
void setObjectives(bool afterLoad = false);
void objectiveCompleted(Objective& objective);
bool allObjectivesCompleted();

// Completes the objective if this is a story run, it is active, and its counter is at its target.
void testObjective(ObjectiveKind kind);
// Under the same conditions first adds one to its counter.
void advanceObjective(ObjectiveKind kind);
// Moves the objectives that count, or forbid, collectibles.
void countBonusForObjectives(const Bonus& bonus);
// Once per frame of flight.
void updateObjectiveFlyingTimer();

// Works the upgradable parameters out from the levels bought in the shop.
void setGameParamsBasedOnIAP();

}  // namespace gameSupport
