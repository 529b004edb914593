/*
 * Implements how nodes are placed, measured and removed. Coordinates pass up the tree by
 * multiplying each node's `toParent` into its parent's mapping, and boxes are computed on demand
 * from the current fields. Removal first detaches the node, then `leaveDisplay` marks it, gives up
 * focus, runs its removal actions and calls `onRemoved`; a group's override carries this on to its
 * children.
 */
#include "platform/display/node.h"

#include <algorithm>

#include "platform/base/affine.h"
#include "platform/display/display.h"

namespace {

// Outlives the engine's shutdown on purpose: what is still counted after it has leaked.
constinit int liveNodes = 0;

}  // namespace

struct Node::Callbacks {
  TouchListener touch;
  TapListener tap;
  std::vector<Action> removal;
};

Node::Node() {
  ++liveNodes;
  display::stage()->adopt(*this);
}

Node::Node(AsRoot) : isRoot_(true) {}

Node::~Node() {
  // A node is destroyed while still in the tree only when its constructor throws.
  if (parent_) {
    // The temporary `Ref` cannot delete the node a second time, because the count that a new
    // object starts with has not been adopted yet.
    transition::cancel(Ref<Node>(this));
    detachFromParent();
    Node::leaveDisplay();
  }
  if (!isRoot_) --liveNodes;
}

int Node::liveCount() { return liveNodes; }

double Node::width() const { return ownExtent().boundsOr().width(); }
double Node::height() const { return ownExtent().boundsOr().height(); }

Extent Node::ownExtent() const {
  Extent extent;
  extendBounds(extent, {});
  return extent;
}

Bounds Node::contentBounds() const {
  const Affine mapping = toContent();
  Extent extent;
  extendBounds(extent, mapping);
  return extent.boundsOr(mapping.origin);
}

bool Node::coversPoint(Point local) const { return ownExtent().contains(local); }

Affine Node::toParent() const {
  Affine mapping = Affine::placing(position(), rotation, xScale, yScale);
  // Shifts the origin so that the anchor lands on the position. At (100, 50) with scale 2 and
  // anchor (10, 0), the origin becomes (80, 50), and the anchor maps to 80 + 20 = 100.
  mapping.origin = mapping.apply(-anchorPoint());
  return mapping;
}

Affine Node::toContent() const { return parent_ ? parent_->toContent() * toParent() : toParent(); }

Point Node::localToContent(Point local) const { return toContent().apply(local); }

Point Node::contentToLocal(Point content) const {
  const std::optional<Affine> toLocal = toContent().inverse();
  // A node scaled to 0 has no inverse, so every screen point then maps to its origin.
  return toLocal ? toLocal->apply(content) : Point{};
}

void Node::toFront() {
  if (!parent_) return;
  const auto place = parent_->placeOfChild(*this);
  // Rotating keeps the order of the others: A, B, C with A brought to the front becomes B, C, A.
  std::rotate(place, place + 1, parent_->children_.end());
}

void Node::toBack() {
  if (!parent_) return;
  const auto place = parent_->placeOfChild(*this);
  std::rotate(parent_->children_.begin(), place, place + 1);
}

void Node::removeSelf() {
  if (isRemoved_) return;
  // The parent may hold the last `Ref`, and detaching would then destroy the node before
  // `leaveDisplay` runs.
  const Ref<Node> keepAlive = this;
  detachFromParent();
  leaveDisplay();
}

void Node::detachFromParent() {
  if (Group* parent = std::exchange(parent_, nullptr)) {
    parent->children_.erase(parent->placeOfChild(*this));
  }
}

void Node::leaveDisplay() {
  // Set before any action runs, so that one calling `removeSelf` returns at once and one calling
  // `whenRemoved` runs its action immediately.
  isRemoved_ = true;
  if (events::focus() == this) events::setFocus(nullptr);
  // Moved to a local so that the listeners go when this block ends; one that holds a `Ref` to its
  // own node would otherwise keep it alive.
  if (const std::unique_ptr<Callbacks> callbacks = std::move(callbacks_)) {
    for (const Action& action : callbacks->removal) action();
  }
  onRemoved();
}

Node::Callbacks& Node::ensureCallbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
  return *callbacks_;
}

void Node::whenRemoved(Action action) {
  if (isRemoved_) {
    action();
  } else {
    ensureCallbacks().removal.push_back(std::move(action));
  }
}

void Node::setTouchListener(TouchListener listener) {
  // A removed node ignores new listeners, since its one chance to drop them has passed.
  if (!isRemoved_) ensureCallbacks().touch = std::move(listener);
}

void Node::setTapListener(TapListener listener) {
  if (!isRemoved_) ensureCallbacks().tap = std::move(listener);
}

TouchListener Node::touchListener() const { return callbacks_ ? callbacks_->touch : nullptr; }
TapListener Node::tapListener() const { return callbacks_ ? callbacks_->tap : nullptr; }
