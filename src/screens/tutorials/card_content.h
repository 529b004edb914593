// What each tutorial card shows.
#pragma once

#include "platform/display/node.h"
#include "world/level_definitions.h"

namespace tutorials {

// The pictures and texts, laid out around the centre of a modal box.
Ref<Group> newCardContent(TutorialKind kind);

}  // namespace tutorials
