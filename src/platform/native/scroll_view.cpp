/*
 * Scrolls a group vertically by changing its `y`, which runs from 0 at the top down to a negative
 * limit set by the content's length. A drag moves the group directly, and a quick release hands
 * over to a tween that the next touch cancels. Both clamp their result, so neither leaves the
 * range. Views register themselves while they exist in the tree, which lets `scrollBy` reach the
 * newest one.
 */
#include <algorithm>
#include <vector>

#include "platform/display/display.h"
#include "platform/native/system_input.h"
#include "platform/native/widgets.h"

namespace native {
namespace {

constexpr double BOTTOM_MARGIN = 16;
constexpr double GLIDE_TIME = 450;
// A flick carries on for this many times its last move, if it was still moving when let go.
constexpr double FLICK_GAIN = 10;
constexpr double FLICK_TIME = 60;

constinit ModuleState<std::vector<Ref<ScrollView>>> openViews;

}  // namespace

ScrollView::ScrollView() {
  auto surface = insert(display::newRect(display::contentCentre(), display::contentWidth(),
                                         display::contentHeight()));
  // Invisible but still hit-testable, so a drag can begin in the empty space between or below the
  // contents.
  surface->isVisible = false;
  surface->isHitTestable = true;
  content_ = insert(display::newGroup());

  const Ref<ScrollView> view = this;
  setTouchListener([view](const TouchEvent& event) { return view->drag(event); });
  setTapListener([](const TapEvent&) { return true; });
  openViews->push_back(view);
  whenRemoved([view] { std::erase(*openViews, view); });
}

const Ref<Group>& ScrollView::content() const { return content_; }

// Follows one finger at a time, and a new touch takes over from the last. It stops any glide and
// takes the focus until release, while events from other fingers are refused.
bool ScrollView::drag(const TouchEvent& event) {
  if (event.phase == TouchEvent::Phase::Began) {
    finger_ = event.id;
    fingerY_ = event.y;
    lastMove_ = 0;
    transition::cancel(content_->transition);
    events::setFocus(this);
  } else if (finger_ != event.id) {
    return false;
  } else if (event.phase == TouchEvent::Phase::Moved) {
    // The exchange stores the new position and yields the old: a finger going from 200 to 188
    // gives -12. If released at once, that carries on for another -120.
    lastMove_ = event.y - std::exchange(fingerY_, event.y);
    lastMoveTime_ = event.time;
    content_->y = clampOffset(content_->y + lastMove_);
  } else {
    finger_.reset();
    events::setFocus(nullptr);
    // A finger that rested before letting go has an old last move, so the content stays where it
    // was put.
    if (event.time - lastMoveTime_ < FLICK_TIME) glide(lastMove_ * FLICK_GAIN);
  }
  return true;
}

void ScrollView::glide(double distance) {
  transition::cancel(content_->transition);
  content_->transition = transition::to(
      content_,
      {.y = clampOffset(content_->y + distance), .time = GLIDE_TIME, .easing = easing::outExpo});
}

double ScrollView::clampOffset(double offset) const {
  // Subtracting the group's own position makes the length independent of how far it is scrolled.
  const double length = content_->contentBounds().yMax - content_->localToContent().y;
  // With a screen 480 high, content 700 long may go up to -236. Content that fits gives a lower
  // bound of 0, so it cannot move; the `min` also keeps the bounds in the order that `std::clamp`
  // requires.
  return std::clamp(offset, std::min(0.0, display::contentHeight() - length - BOTTOM_MARGIN), 0.0);
}

bool scrollBy(double distance) {
  if (openViews->empty()) return false;
  openViews->back()->glide(distance);
  return true;
}

}  // namespace native
