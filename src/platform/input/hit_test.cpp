/*
 * Collects the nodes that a point touches by walking the tree depth first, multiplying transforms
 * on the way down and passing hits back up. Children are visited before their group is added,
 * which gives the order from top to bottom.
 */
#include "platform/input/hit_test.h"

#include "platform/base/affine.h"

namespace events {
namespace {

struct Search {
  Point position;
  std::vector<Ref<Node>> found;

  // True when the touch is on the node or on one of its descendants.
  bool visit(Node& node, const Affine& parentToContent, bool isParentTransparent) {
    if (!node.isVisible && !node.isHitTestable) return false;
    const bool isTransparent = isParentTransparent || node.alpha <= 0;
    const bool isShown = node.isVisible && !isTransparent;
    const Affine toContent = parentToContent * node.toParent();

    const auto* group = dynamic_cast<const Group*>(&node);
    bool isHit = group && node.isVisible && visitChildren(*group, toContent, isTransparent);
    // The hit is still reported upwards, so a shown ancestor can be found through a descendant
    // even when this node is left out.
    if (!isShown && !node.isHitTestable) return isHit;

    // A hit-testable group that is not shown cannot be found through its children.
    if (!group || !isShown) isHit = isHit || isOn(node, toContent);
    if (isHit) found.emplace_back(&node);
    return isHit;
  }

  bool visitChildren(const Group& group, const Affine& toContent, bool isTransparent) {
    bool isHit = false;
    const std::vector<Ref<Node>>& children = group.children();
    // Later children lie on top, so they are visited first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      // `|=` does not short-circuit: siblings underneath must be collected too, in case those
      // above decline the touch.
      isHit |= visit(**child, toContent, isTransparent);
    }
    return isHit;
  }

  bool isOn(const Node& node, const Affine& toContent) const {
    // A transform without an inverse, such as a scale of 0, covers no point.
    const std::optional<Affine> toLocal = toContent.inverse();
    return toLocal && node.coversPoint(toLocal->apply(position));
  }
};

}  // namespace

std::vector<Ref<Node>> nodesUnder(Group& root, Point position) {
  Search search{position};
  search.visit(root, {}, false);
  return std::move(search.found);
}

}  // namespace events
