// The display tree.
//
// A new node goes on top of the stage, and its parent keeps it alive. Removing a node takes its
// whole subtree off the screen for good: listeners, physics bodies and the touch focus are dropped,
// and what remains is inert but safe to read and write through any `Ref` still held.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/input/events.h"
#include "platform/motion/transition.h"

struct Affine;
class Extent;
class Group;

namespace render {
class Canvas;
}
namespace transition {
class Tween;
}

class Node : public RefCounted {
 public:
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;  // Degrees, clockwise.
  double alpha = 1;     // Multiplies down the tree; independent of `isVisible`.
  // The point of the node's own box that sits at (x, y) and that it turns and scales about.
  double anchorX = 0.5;
  double anchorY = 0.5;
  bool isVisible = true;
  // Takes touches even while invisible or transparent, though never under an invisible ancestor.
  bool isHitTestable = false;
  // The running tween that the node's owner cares about.
  TweenHandle transition;
  // Set on controls, so that the driver can find them: "play", "level.3".
  std::string controlName;

  Point position() const { return {x, y}; }
  void setPosition(Point point) { x = point.x, y = point.y; }
  void translate(Point offset) { x += offset.x, y += offset.y; }
  void setScale(double scale) { xScale = yScale = scale; }
  void setAnchor(double horizontal, double vertical) { anchorX = horizontal, anchorY = vertical; }

  // The size before the node's own scale and rotation. A group's covers all its children, hidden
  // ones included.
  double width() const;
  double height() const;

  // The box on screen, after every transform up to the stage. Works on hidden nodes.
  Bounds contentBounds() const;
  double contentWidth() const { return contentBounds().width(); }
  double contentHeight() const { return contentBounds().height(); }

  // Between the screen and the node's own coordinates, whose origin is a shape's centre or the
  // origin of a group's children.
  Point localToContent(Point local = {}) const;
  Point contentToLocal(Point content) const;

  Group* parent() const { return parent_; }
  void toFront();
  void toBack();
  void removeSelf();
  bool isRemoved() const { return isRemoved_; }
  // Runs the action once, when the node or an ancestor is removed; at once if it already is.
  void whenRemoved(Action action);

  // One listener of each kind; null removes it. A group hears the touches on its children.
  void setTouchListener(TouchListener listener);
  void setTapListener(TapListener listener);

  // The text that this node shows, if it is one. The driver reads the screen by it.
  virtual std::optional<std::string> shownText() const { return std::nullopt; }

  // For the engine: the mappings from the node's own coordinates, and what touches need to know.
  Affine toParent() const;
  Affine toContent() const;
  virtual bool coversPoint(Point local) const;
  TouchListener touchListener() const;
  TapListener tapListener() const;

  // For the engine: draws the node, given the mapping of its own coordinates to the canvas and its
  // opacity after that of its ancestors.
  virtual void paintOn(render::Canvas& /*canvas*/, const Affine& /*toCanvas*/,
                       double /*opacity*/) const {}

  // How many nodes exist, removed ones that are still held included. The roots do not count.
  static int liveCount();

 protected:
  // Marks the making of a root, which is the one kind of node that does not start on the stage.
  struct AsRoot {};

  Node();
  explicit Node(AsRoot);
  ~Node() override;

  // Called once, when the node or an ancestor is removed. A subclass that keeps callbacks or
  // subscriptions drops them here, since they may hold a `Ref` to the node itself.
  virtual void onRemoved() {}

  // The engine's own part of a removal. An override calls the one that it replaces.
  virtual void leaveDisplay();

 private:
  friend class Group;
  friend class transition::Tween;
  struct Callbacks;

  // Adds the node's box, as the mapping carries it, to the extent.
  virtual void extendBounds(Extent& /*extent*/, const Affine& /*mapping*/) const {}
  // The point of the node's own coordinates that sits at (x, y).
  virtual Point anchorPoint() const { return {}; }

  Extent ownExtent() const;
  Callbacks& ensureCallbacks();
  void detachFromParent();

  Group* parent_ = nullptr;
  std::unique_ptr<Callbacks> callbacks_;  // Most nodes have none.
  int tweenCount_ = 0;
  bool isRemoved_ = false;
  bool isRoot_ = false;
};

// A node made of other nodes, drawn in order. Child indices count from 1.
class Group : public Node {
 public:
  // A group ignores its anchor unless this is set; it then applies to the box of the children.
  bool anchorChildren = false;

  Group() = default;
  ~Group() override;

  // For the engine: a group that belongs to no other.
  static Ref<Group> makeRoot();

  // Makes the node this group's topmost child; it keeps its local coordinates. A node put into a
  // removed group is removed with it. Returns the node, for `auto icon = group->insert(...)`.
  template <class T>
  Ref<T> insert(Ref<T> node) {
    adopt(*node);
    return node;
  }

  int numChildren() const { return static_cast<int>(children_.size()); }
  // Null when there is no such child.
  Ref<Node> child(int index) const;
  // Do not add or remove children while walking this list.
  const std::vector<Ref<Node>>& children() const { return children_; }

  void paintOn(render::Canvas& canvas, const Affine& toCanvas, double opacity) const override;

 private:
  friend class Node;

  explicit Group(AsRoot root) : Node(root) {}

  void leaveDisplay() override;
  void extendBounds(Extent& extent, const Affine& mapping) const override;
  Point anchorPoint() const override;

  void adopt(Node& node);
  std::vector<Ref<Node>>::iterator placeOfChild(const Node& node);

  std::vector<Ref<Node>> children_;
};

// A group whose children are all of one kind, and are handed out as such.
template <class T>
class GroupOf : public Group {
 public:
  // Null when there is no such child.
  T* at(int index) const {
    const bool exists = index >= 1 && index <= numChildren();
    return exists ? static_cast<T*>(children()[static_cast<std::size_t>(index) - 1].get())
                  : nullptr;
  }

  // Visits the children first to last. The visitor must not remove any.
  template <class Visitor>
  void forEach(Visitor visit) const {
    for (int index = 1; index <= numChildren(); ++index) visit(*at(index));
  }
};
