// What the hints laid over play look like. When they come and go is the business of hints.cpp.
#pragma once

#include "platform/display/shapes.h"

namespace tutorials {

// A hand that comes in from the corner of the screen and taps, with a line of text.
class TappingHand : public Group {
 public:
  TappingHand();

  void withdraw();

 private:
  Ref<Image> hand_;
  Ref<Image> ring_;
};

// Lies in the world, along the jump from the planet that the character stands on.
Ref<Image> newJumpArrow();

// Glowing screen edges, and an arrow where the character left.
Ref<Group> newFlyAwayHint();
// The clock, lit up, with an arrow that points at it.
Ref<Group> newTimeOutHint();

}  // namespace tutorials
