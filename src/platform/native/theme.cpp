/*
 * Builds and colours the pieces that dialogs and controls are drawn with. Boxes are groups of
 * plain shapes, which lets `paint` recolour a finished box.
 */
#include "platform/native/theme.h"

#include <algorithm>

#include "platform/display/display.h"

namespace native::theme {

Ref<Group> newRoundedBox(double width, double height, double radius, Color color) {
  auto box = display::newGroup();
  box->insert(display::newRect({}, width, height - 2 * radius));
  box->insert(display::newRect({}, width - 2 * radius, height));
  // Two crossing rectangles leave the corners open for four circles. For 100 by 40 with radius 9,
  // these are centred at x = ±41 and y = ±11.
  for (const double x : {radius - width / 2, width / 2 - radius}) {
    for (const double y : {radius - height / 2, height / 2 - radius}) {
      box->insert(display::newCircle({x, y}, radius));
    }
  }
  paint(*box, color);
  return box;
}

void paint(Group& box, Color color) {
  // Each child must be a `Shape`, so nothing else may be inserted into a box that is to be
  // painted.
  for (const Ref<Node>& piece : box.children()) refCast<Shape>(piece)->fillColor = color;
}

Ref<Text> newLabel(std::string_view text, double size, Color color, double wrapWidth) {
  auto label = makeRef<Text>(
      text, TextStyle{.size = size, .wrapWidth = wrapWidth, .align = TextStyle::Align::Centre});
  label->fillColor = color;
  return label;
}

void shrinkToFit(Node& node, double width, double height) {
  // One factor for both axes keeps the proportions: 300 by 20 into 240 by 38 gives 0.8. The lower
  // limit of 1 avoids dividing by zero for an empty node.
  node.setScale(
      std::min({1.0, width / std::max(node.width(), 1.0), height / std::max(node.height(), 1.0)}));
}

}  // namespace native::theme
