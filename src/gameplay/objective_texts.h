// Turns an objective into what the player reads.
#pragma once

#include <string>

#include "platform/display/node.h"
#include "state/game_objectives.h"

namespace objectiveClass {

// The objective's sentence and, away from the map, its progress; centred, hanging from the origin.
Ref<Group> getObjectiveParsedString(Objective& objective, Color color = WHITE);

// Refreshes `toGo` from the counters.
void setObjectiveToGoParameter(Objective& objective);
// False once its time is over or its rule was broken.
bool isObjectiveActive(const Objective& objective);

Color getObjectiveColor();
std::string getMission(int level = gameValues.levelSelected);

}  // namespace objectiveClass
