/*
 * Makes the full-screen rectangles and the box picture that a modal page is put together from. The
 * shade and the blocker both start as a screen rectangle and then get listeners that answer true,
 * which ends the touch or tap there.
 */
#include "core/ui/modal.h"

#include "platform/display/display.h"

namespace support {

Ref<Rect> newScreenRect(Color color, BlendMode blendMode) {
  auto rect =
      display::newRect(display::contentCentre(), display::contentWidth(), display::contentHeight());
  rect->fillColor = color;
  rect->blendMode = blendMode;
  return rect;
}

Ref<Rect> newModalShade(Color color) {
  auto shade = newScreenRect(color, BlendMode::Multiply);
  swallowTouches(shade);
  return shade;
}

Ref<Rect> newTouchBlocker() {
  auto blocker = newScreenRect(BLACK);
  blocker->alpha = 0;
  // At alpha 0 the blocker isn't drawn, so hit testing must be forced for it to receive touches.
  blocker->isHitTestable = true;
  swallowTouches(blocker);
  return blocker;
}

void swallowTouches(const Ref<Node>& node) {
  node->setTouchListener([](const TouchEvent&) { return true; });
  node->setTapListener([](const TapEvent&) { return true; });
}

void letTouchesPass(const Ref<Node>& node) {
  node->setTouchListener(nullptr);
  node->setTapListener(nullptr);
}

Ref<Image> newModalBox(double width, double height) {
  auto box = display::newImageRect("images/infobox.png", width, height);
  box->rotation = 180;
  return box;
}

}  // namespace support
