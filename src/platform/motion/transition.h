// Tweens: properties that move to a target over time. Times are milliseconds.
//
// A node may carry several tweens at once. Start values are read, and `onStart` runs, after the
// delay; the last step writes the exact target. Cancelling fires no completion. A tween running on
// a node that is removed runs out harmlessly, completion included, but none starts or repeats
// there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/module_state.h"
#include "platform/motion/easing.h"

class Node;

// Names a tween without owning it. Harmless to cancel after the tween has ended.
struct TweenHandle {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
};

// Designated initialisers must keep this order.
struct TweenParams {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;  // Both axes.
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> maskX;
  std::optional<double> filterAmount;
  bool delta = false;  // The targets are offsets from the start values.
  double time = 500;
  double delay = 0;
  Easing easing = easing::linear;
  int iterations = 1;  // Each begins again at the start values; one completion follows the last.
  Action onStart;
  Action onComplete;
};

// A tween of a plain number.
struct ValueTweenParams {
  double from = 0;
  double to = 1;
  double time = 500;
  double delay = 0;
  Easing easing = easing::linear;
  Action onStart;
  std::function<void(double value)> onUpdate;
  Action onComplete;
};

namespace transition {

TweenHandle to(const Ref<Node>& node, TweenParams params);
TweenHandle value(ValueTweenParams params);

// Cancels the tween and clears the handle.
void cancel(TweenHandle& tween);
// Cancels every tween of the node itself. Null is ignored.
void cancel(const Ref<Node>& node);

// For the host: brings every tween up to `host::now()`.
void advance();
void cancelAll();
int count();

}  // namespace transition
