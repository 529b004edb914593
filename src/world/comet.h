// The comet: a warning at the screen's edge, a flight across the world, and extra time for whoever
// catches it. Its steps take turns in the frame loop's comet hook.
#pragma once

#include "platform/display/node.h"

namespace comet {

inline constexpr double HEAD_RADIUS = 25;

// Builds the hidden comet of a run.
void prepareComet();

// The first step and the idle step, for the hook.
void initComet();
void nothing();

// Whether the node is one of the comet's two sensors.
bool isSensor(const Node& node);
// The character has touched it. A comet is caught only once.
void takeComet();

}  // namespace comet
