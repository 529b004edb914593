// Turning a run's numbers into analytics events.
#pragma once

#include <string>

namespace support {

// Whether the player and the run are far enough along for their numbers to mean something.
bool isRelevantStatistics();

// The range of width `step` that holds the value, such as "020-039".
std::string getValueForStatistic(double value, double step);

// Reports how much of the selected level's objective the run achieved.
void statistics_objectivePercentCompleted();

}  // namespace support
