#pragma once

#include "platform/display/node.h"

// What the selected level asks of the player, in two lines: a score to reach and an objective.
class LevelGoals : public Group {
 public:
  LevelGoals();

  // The score is that of the next star to win.
  void showNextTarget();
  // The score is the pass mark, and each line gets a tick or a cross.
  void showVerdict();

 private:
  void updateObjectives();

  Ref<Group> targetGroup_;
  Ref<Group> objectiveGroup_;
};
