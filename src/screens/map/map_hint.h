#pragma once

#include "platform/display/node.h"

// A line of text under something on the map, and an arrow that points up at it.
class MapHint : public Group {
 public:
  // The text hangs from `top`.
  MapHint(const Ref<Group>& text, double top);

  // Adds a second line under the first.
  void addSubtitle(const Ref<Node>& text);

 private:
  double textY_;
};
