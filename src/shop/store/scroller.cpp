#include "shop/store/scroller.h"

#include <cmath>

#include "platform/host/host.h"
#include "state/records.h"

namespace megastore {
namespace {

constexpr double FRICTION = 0.9;
constexpr double REST_VELOCITY = 0.05;
constexpr double OVERDRAG_FACTOR = 0.5;
constexpr double TOUCH_HOLD_TIME = 15000;

// Beyond a margin the pull is constant until the list is near the screen's edge; from there on it
// is a share of the way left.
constexpr double PULL = 25;
constexpr double NEAR_EDGE = 100;
constexpr double PULL_SHARE = 0.25;

}  // namespace

bool isInListBand(const TouchEvent& event) {
  return event.y > LIST_TOP_MARGIN && event.y < CONTENT_HEIGHT - LIST_BOTTOM_MARGIN;
}

void Scroller::setList(Ref<Node> list, double height) {
  list_ = std::move(list);
  height_ = height;
  velocity_ = 0;
}

void Scroller::onFrame() {
  list_->y += velocity_;
  draggedThisFrame_ = 0;
  velocity_ *= FRICTION;
  if (!isDragging_ || host::now() - lastTouchTime_ > TOUCH_HOLD_TIME) pullBack();
  if (std::abs(velocity_) < REST_VELOCITY) velocity_ = 0;
}

void Scroller::onTouch(const TouchEvent& event) {
  using enum TouchEvent::Phase;
  if (event.phase == Ended || event.phase == Cancelled) {
    events::setFocus(nullptr);
    lastY_.reset();
    isDragging_ = false;
    return;
  }
  if (!isInListBand(event)) return;

  if (event.phase == Began) {
    velocity_ = 0;
    isDragging_ = false;
  } else {
    drag(event);
  }
  lastY_ = event.y;
  lastTouchTime_ = event.time;
}

double Scroller::bottomGap() const { return CONTENT_HEIGHT - list_->y - height_; }

// A finger that has slid here from a button has no last position yet. A mouse reports many moves
// in one frame, and all of them count.
void Scroller::drag(const TouchEvent& event) {
  events::setFocus(event.target);
  isDragging_ = true;
  draggedThisFrame_ += event.y - lastY_.value_or(event.y);
  velocity_ = draggedThisFrame_;
  if (list_->y > LIST_TOP_MARGIN || bottomGap() > LIST_BOTTOM_MARGIN) velocity_ *= OVERDRAG_FACTOR;
}

// A fast return also slows down when its next step would throw the list past the margin.
void Scroller::pullBack() {
  if (const double excess = list_->y - LIST_TOP_MARGIN; excess > 0) {
    velocity_ -= PULL;
    const bool isNear = list_->y < NEAR_EDGE || -velocity_ > excess;
    if (isNear && velocity_ < REST_VELOCITY) velocity_ = -excess * PULL_SHARE;
  } else if (const double shortfall = bottomGap() - LIST_BOTTOM_MARGIN; shortfall > 0) {
    velocity_ += PULL;
    const bool isNear = bottomGap() < NEAR_EDGE || velocity_ > shortfall;
    if (isNear && velocity_ > REST_VELOCITY) velocity_ = shortfall * PULL_SHARE;
  }
}

}  // namespace megastore
