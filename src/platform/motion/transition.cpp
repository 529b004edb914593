/*
 * Moves node properties or a plain number along an easing curve, step by step. `to` and `value`
 * put a `Tween` in the shared schedule, and `advance` gives each live one the same time and then
 * sweeps out those that are over. A tween waits for its delay, runs its start callback, reads its
 * starting values, writes a value each step, and completes or repeats. Any callback may end its
 * own tween, so `isOver` is checked again after each call.
 */
#include "platform/motion/transition.h"

#include <array>

#include "platform/display/shapes.h"
#include "platform/host/host.h"
#include "platform/motion/schedule.h"

namespace transition {
namespace {

// A number of a node that a tween can move.
struct Property {
  std::optional<double> TweenParams::*target;
  // Marks the properties whose functions cast to `Shape`. The cast is unchecked, so the `Tween`
  // constructor must leave these out for other nodes.
  bool needsShape;
  double (*read)(Node&);
  void (*write)(Node&, double);
};

template <double Node::*Member>
constexpr Property nodeProperty(std::optional<double> TweenParams::*target) {
  return {target, false, [](Node& node) { return node.*Member; },
          [](Node& node, double value) { node.*Member = value; }};
}

Shape& asShape(Node& node) { return static_cast<Shape&>(node); }

constexpr std::array PROPERTIES{
    nodeProperty<&Node::x>(&TweenParams::x),
    nodeProperty<&Node::y>(&TweenParams::y),
    nodeProperty<&Node::xScale>(&TweenParams::xScale),
    nodeProperty<&Node::yScale>(&TweenParams::yScale),
    nodeProperty<&Node::rotation>(&TweenParams::rotation),
    nodeProperty<&Node::alpha>(&TweenParams::alpha),
    Property{&TweenParams::width, true, [](Node& node) { return node.width(); },
             [](Node& node, double value) { asShape(node).setSize(value, node.height()); }},
    Property{&TweenParams::height, true, [](Node& node) { return node.height(); },
             [](Node& node, double value) { asShape(node).setSize(node.width(), value); }},
    Property{&TweenParams::maskX, true, [](Node& node) { return asShape(node).mask.x; },
             [](Node& node, double value) { asShape(node).mask.x = value; }},
    Property{&TweenParams::filterAmount, true,
             [](Node& node) { return asShape(node).filter.amount; },
             [](Node& node, double value) { asShape(node).filter.amount = value; }},
};

struct Span {
  double from = 0;
  double to = 0;

  // The exact end is returned as it is, because the sum may miss it by a rounding error. Shares
  // beyond 1 are allowed: from 0 to 100, a share of 1.1 gives 110.
  double at(double share) const { return share == 1 ? to : from + (to - from) * share; }
};

struct Track {
  const Property* property = nullptr;
  Span span;
};

}  // namespace

// One running tween: of some properties of a node, or of a plain number.
class Tween {
 public:
  std::uint64_t id = 0;
  bool isOver = false;

  // The delegated constructor takes only the callbacks out of `params`; the other fields are still
  // intact for the body.
  Tween(const Ref<Node>& node, TweenParams params) : Tween(params) {
    node_ = node;
    // Balanced by `end`. The count lets `cancel` for a node return without searching when nothing
    // moves it.
    ++node_->tweenCount_;
    isRelative_ = params.delta;
    iterationsLeft_ = params.iterations;
    if (!params.xScale) params.xScale = params.scale;
    if (!params.yScale) params.yScale = params.scale;
    for (const Property& property : PROPERTIES) {
      const std::optional<double>& target = params.*property.target;
      // A skipped property does not stop the tween: with no tracks at all it still runs its time
      // and makes its callbacks.
      if (!target || (property.needsShape && !refCast<Shape>(node))) continue;
      tracks_[trackCount_++] = {&property, {.to = *target}};
    }
  }

  Tween(Span span, ValueTweenParams params) : Tween(params) {
    valueSpan_ = span;
    onUpdate_ = std::move(params.onUpdate);
  }

  static bool anyMoves(const Node& node) { return node.tweenCount_ > 0; }
  bool moves(const Node& node) const { return node_.get() == &node; }

  void advance(double now) {
    if (!hasReached(now, beginsAt_)) return;
    if (!hasStarted_) start();
    // Moving the start by one whole run keeps the time left over. With a start of 0, a run of 100
    // and a step at 116, the next run starts at 100 and this step writes its share at 0.16. At
    // most one run is passed in a step.
    if (!isOver && hasRunOut(now) && repeats()) {
      beginsAt_ += time_;
      --iterationsLeft_;
    }
    if (isOver) return;

    const bool isAtEnd = hasRunOut(now);
    // The clock tolerance can start a tween a hair early, which would make the share negative. A
    // run of no length counts as run out, so the division is never reached with 0.
    write(isAtEnd ? 1 : easing_(std::max(0.0, (now - beginsAt_) / time_)));
    if (isAtEnd && !isOver && !repeats()) complete();
  }

  // Lets go of everything at once, so that no node waits for the sweep to be freed.
  void end() {
    isOver = true;
    // Counted down before the reference is dropped, since that may free the node.
    if (node_) --node_->tweenCount_;
    node_ = nullptr;
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
  }

 private:
  template <class Params>
  explicit Tween(Params& params)
      : beginsAt_(host::now() + params.delay),
        time_(params.time),
        easing_(params.easing),
        onStart_(std::move(params.onStart)),
        onComplete_(std::move(params.onComplete)) {}

  std::span<Track> tracks() { return {tracks_.data(), trackCount_}; }
  bool hasRunOut(double now) const { return time_ <= 0 || hasReached(now, beginsAt_ + time_); }
  // Starting from 0 iterations, the count goes down past 1 and never meets it, so the tween
  // repeats until ended or its node is removed. A number's tween has no node, but its count stays
  // at 1, so `node_` is not read.
  bool repeats() const { return iterationsLeft_ != 1 && !node_->isRemoved(); }

  // The callback comes first, so that what it sets is what the tween starts from.
  void start() {
    hasStarted_ = true;
    invokeIfSet(std::exchange(onStart_, nullptr));
    if (isOver) return;
    for (auto& [property, span] : tracks()) {
      span.from = property->read(*node_);
      // Until now `to` held the distance: a node at 50 with a delta of 30 ends at 80. This happens
      // once, so repeats cover the same stretch again.
      if (isRelative_) span.to += span.from;
    }
  }

  // The update callback is taken out while it runs, since it may cancel its own tween.
  void write(double share) {
    for (const auto& [property, span] : tracks()) property->write(*node_, span.at(share));
    if (!onUpdate_) return;
    auto onUpdate = std::exchange(onUpdate_, nullptr);
    onUpdate(valueSpan_.at(share));
    if (!isOver) onUpdate_ = std::move(onUpdate);
  }

  void complete() {
    // `end` drops the tween's own reference and callbacks, so both are held here. Ending first
    // means that the callback finds this tween already over and uncounted.
    const Ref<Node> keepAlive = node_;
    const Action onComplete = std::exchange(onComplete_, nullptr);
    end();
    if (onComplete) onComplete();
  }

  double beginsAt_;
  double time_;
  Easing easing_;
  Action onStart_;
  Action onComplete_;
  int iterationsLeft_ = 1;
  bool hasStarted_ = false;

  Ref<Node> node_;
  bool isRelative_ = false;
  std::size_t trackCount_ = 0;
  std::array<Track, PROPERTIES.size()> tracks_;

  Span valueSpan_;
  std::function<void(double)> onUpdate_;
};

namespace {

constinit ModuleState<Schedule<Tween>> tweens;

}  // namespace

// A missing or removed node gives an empty handle, and none of the callbacks is ever called.
TweenHandle to(const Ref<Node>& node, TweenParams params) {
  if (!node || node->isRemoved()) return {};
  return {tweens->add(std::make_unique<Tween>(node, std::move(params)))};
}

TweenHandle value(ValueTweenParams params) {
  const Span span{params.from, params.to};
  return {tweens->add(std::make_unique<Tween>(span, std::move(params)))};
}

// Ends the tween where it stands: no final value is written and `onComplete` is not called.
void cancel(TweenHandle& tween) {
  if (Tween* found = tweens->find(std::exchange(tween, {}).id)) found->end();
}

void cancel(const Ref<Node>& node) {
  if (!node || !Tween::anyMoves(*node)) return;
  // The caller's `Ref` may live in a callback of one of the tweens that end here.
  tweens->forEach([target = node](Tween& tween) {
    if (tween.moves(*target)) tween.end();
  });
}

void advance() {
  tweens->forEach([now = host::now()](Tween& tween) { tween.advance(now); });
  // Swept only after the walk, which goes by index and would skip entries if the list shrank under
  // it.
  tweens->sweep();
}

// Only marks the tweens as over; their entries stay in the list until the next `advance` sweeps
// them.
void cancelAll() {
  tweens->forEach([](Tween& tween) { tween.end(); });
}

int count() { return tweens->count(); }

}  // namespace transition
