#pragma once

#include <optional>

#include "platform/display/node.h"

namespace megastore {

// The lists rest between these margins, and only there do they take touches.
inline constexpr double LIST_TOP_MARGIN = 50;
inline constexpr double LIST_BOTTOM_MARGIN = 60;

bool isInListBand(const TouchEvent& event);

// Moves one list at a time: it follows the finger, glides on, and springs back from beyond its
// ends.
class Scroller {
 public:
  // The list hangs down from its origin.
  void setList(Ref<Node> list, double height);

  void onFrame();
  void onTouch(const TouchEvent& event);

 private:
  double bottomGap() const;
  void drag(const TouchEvent& event);
  void pullBack();

  Ref<Node> list_;
  double height_ = 0;
  double velocity_ = 0;  // Units per frame.
  double draggedThisFrame_ = 0;
  std::optional<double> lastY_;
  double lastTouchTime_ = 0;
  bool isDragging_ = false;
};

}  // namespace megastore
