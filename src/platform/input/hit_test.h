#pragma once

#include <vector>

#include "platform/display/node.h"

namespace events {

// The nodes below the root that a touch at this point may reach, in the order in which it does:
// top down, each group after its children.
std::vector<Ref<Node>> nodesUnder(Group& root, Point position);

}  // namespace events
