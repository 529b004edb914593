// Turns an objective into what the player reads.
#pragma once

#include <string>

#include "platform/display/node.h"
#include "state/game_objectives.h"

namespace objectiveClass {

// Of an objective that can no longer be met.
inline constexpr Color INACTIVE_COLOR = Color::grey(0.5);

// The objective's sentence and, away from the map, its progress; centred, hanging from the origin.
Ref<Group> getObjectiveParsedString(Objective& objective, Color color = WHITE);

// Refreshes `toGo` from the counters.
void setObjectiveToGoParameter(Objective& objective);
// False once its time is over or its rule was broken.
bool isObjectiveActive(const Objective& objective);

Color getObjectiveColor();
std::string getMission(int level = gameValues.levelSelected);

// A time as "1:05", and one of flight as "2,34s".
std::string minutesText(double seconds);
std::string flightTimeText(double milliseconds);

}  // namespace objectiveClass
