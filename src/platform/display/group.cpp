#include <algorithm>

#include "platform/base/affine.h"
#include "platform/display/node.h"

Ref<Group> Group::makeRoot() { return Ref<Group>::adopt(new Group(AsRoot{})); }

Group::~Group() {
  for (const Ref<Node>& node : children_) node->parent_ = nullptr;
  // Only the children of a group whose constructor threw are not removed by now.
  for (const Ref<Node>& node : children_) node->removeSelf();
}

Ref<Node> Group::child(int index) const {
  if (index < 1 || index > numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index) - 1];
}

void Group::adopt(Node& node) {
  if (node.isRemoved_) return;
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == &node) return;
  }

  const Ref<Node> held = &node;
  node.detachFromParent();
  children_.push_back(held);
  node.parent_ = this;
  if (isRemoved()) node.leaveDisplay();
}

// Searches from the top, where a new node lies when it is taken off the stage.
std::vector<Ref<Node>>::iterator Group::placeOfChild(const Node& node) {
  const auto isNode = [&node](const Ref<Node>& each) { return each.get() == &node; };
  return std::find_if(children_.rbegin(), children_.rend(), isNode).base() - 1;
}

// The children stay in the removed group, so that code still holding it can go on reading them.
// The list is copied because their removal hooks may change it.
void Group::leaveDisplay() {
  Node::leaveDisplay();
  for (const Ref<Node>& node : std::vector(children_)) {
    if (!node->isRemoved_ && node->parent_ == this) node->leaveDisplay();
  }
}

void Group::extendBounds(Extent& extent, const Affine& mapping) const {
  for (const Ref<Node>& node : children_) node->extendBounds(extent, mapping * node->toParent());
}

Point Group::anchorPoint() const {
  if (!anchorChildren) return {};
  const Bounds box = ownExtent().boundsOr();
  return {box.xMin + box.width() * anchorX, box.yMin + box.height() * anchorY};
}

void Group::paintOn(render::Canvas& canvas, const Affine& toCanvas, double opacity) const {
  for (const Ref<Node>& node : children_) {
    if (!node->isVisible || node->alpha <= 0) continue;
    node->paintOn(canvas, toCanvas * node->toParent(), opacity * std::min(node->alpha, 1.0));
  }
}
