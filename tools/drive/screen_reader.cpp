/*
 * Walks the node trees of the stage and then the overlay, depth first, and gathers the named
 * controls that can be pressed and the texts in sight. Children are visited in their group's
 * order, so later entries lie higher, which findControl relies on when it keeps the last match.
 */
#include "drive/screen_reader.h"

#include "platform/display/display.h"
#include "platform/display/screen.h"

namespace drive {
namespace {

bool overlapsScreen(const Bounds& box) {
  return box.xMax > 0 && box.xMin < display::contentWidth() && box.yMax > 0 &&
         box.yMin < display::contentHeight();
}

// A control is pressed on its centre, so that is the part that must be on the screen.
bool canBePressed(const Bounds& box) {
  const auto [x, y] = box.centre();
  // The box is shrunk to a point here. The comparisons are strict, so a centre right on the edge
  // is out.
  return box.width() > 0 && box.height() > 0 && overlapsScreen({x, y, x, y});
}

void collect(const Node& node, ScreenContents& contents) {
  const bool isShown = node.isVisible && node.alpha > 0;
  if (!node.controlName.empty() && (isShown || node.isHitTestable)) {
    const Bounds box = node.contentBounds();
    if (canBePressed(box)) contents.controls.push_back({node.controlName, box});
  }
  // Comes after the control test: a hidden node that is hit-testable is still listed as a control,
  // but its text and children are left out.
  if (!isShown) return;

  if (const std::optional<std::string> text = node.shownText()) {
    const Bounds box = node.contentBounds();
    if (!text->empty() && box.width() > 0 && overlapsScreen(box)) {
      contents.texts.push_back({*text, box});
    }
  } else if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Ref<Node>& child : group->children()) collect(*child, contents);
  }
}

}  // namespace

ScreenContents readScreen() {
  ScreenContents contents;
  collect(*display::stage(), contents);
  collect(*display::overlay(), contents);
  return contents;
}

std::optional<Bounds> findControl(std::string_view name) {
  std::optional<Bounds> topmost;
  for (const ScreenItem& control : readScreen().controls) {
    if (control.label == name) topmost = control.bounds;
  }
  return topmost;
}

}  // namespace drive
