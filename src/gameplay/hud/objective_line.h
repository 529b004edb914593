#pragma once

#include "platform/display/node.h"

// The line at the top right of the HUD that follows the level's objective: progress over target, a
// countdown, and at the end a tick or a cross.
class ObjectiveLine : public RefCounted {
 public:
  Ref<Group> group;

  ObjectiveLine();

  void reset();
  void update();
  void show();
  void hide();
};

inline Global<ObjectiveLine> G_objectiveState;
