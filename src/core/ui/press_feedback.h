// How everything that can be pressed answers a finger.
//
// It grows and takes the touch focus, shrinks back when the finger leaves it or lifts, and acts,
// with a click, only on the release of a touch that it still holds. Focus and scale always come
// back, even when the touch is cancelled or the control is disabled half-way.
#pragma once

#include <functional>

#include "platform/display/node.h"

namespace support {

struct PressParams {
  std::string name;  // The control's name.
  Ref<Node> shown;   // What grows; the node itself by default.
  // Asked when a touch begins and again when it ends. Absent means always.
  std::function<bool(const TouchEvent&)> isEnabled;
  bool passesTouchesWhenDisabled = false;  // Otherwise they are swallowed.
  Action onPress;
  Action onLeave;  // The press ended without the action.
  Action onRelease;
};

// Gives the node its touch listener. Its resting scale is the one it has when first pressed.
void makePressable(const Ref<Node>& node, PressParams params);

// For `isEnabled`: true while the menu input lock is open.
bool whileMenuActive(const TouchEvent& event);

}  // namespace support
