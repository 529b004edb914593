#include "screens/map/map_view.h"

#include <algorithm>

#include "core/support/geometry.h"
#include "platform/display/display.h"

namespace {

constexpr std::size_t PINCH_FINGERS = 2;
constexpr double mapScaleMin = 0.25;
constexpr double mapScaleMax = 1;
constexpr double ZOOM_TIME = 500;
constexpr double ZOOM_PER_PINCH_UNIT = 0.01;
constexpr double STEP_SHARE = 0.15;  // Of the pending movement, applied each frame.
constexpr double SPRING = 0.5;

// How far into the screen an edge of the map may rest, and how much further it can be pulled.
constexpr double PADDING = 16;
constexpr double BOTTOM_PADDING = 64;
constexpr double STRETCH = 64;

Bounds edgeLines(double slack) {
  return {.xMin = PADDING + slack,
          .yMin = PADDING + slack,
          .xMax = display::contentWidth() - PADDING - slack,
          .yMax = display::contentHeight() - BOTTOM_PADDING - slack};
}

// The move that takes every edge back to its hard limit.
Point limitCorrection(const Bounds& edges) {
  const Bounds limits = edgeLines(STRETCH);
  return {std::min(limits.xMin - edges.xMin, 0.0) + std::max(limits.xMax - edges.xMax, 0.0),
          std::min(limits.yMin - edges.yMin, 0.0) + std::max(limits.yMax - edges.yMax, 0.0)};
}

}  // namespace

MapView::MapView()
    : group(display::newGroup()),
      scaleRotationGroup(group->insert(display::newGroup())),
      mapGroup(scaleRotationGroup->insert(display::newGroup())) {}

void MapView::enableInput() {
  touchListener_ = events::onTouch([this](const TouchEvent& event) { return touch(event); });
}

// The fingers that are down will lift unheard, so they are forgotten now.
void MapView::disableInput() {
  touchListener_.cancel();
  touches_.clear();
  releaseFocus();
}

void MapView::advance(bool isBounded) {
  if (isPinching()) anchorAt(touchCentre());

  double scale = zoom() * (1 + deltaZ * STEP_SHARE);
  Point step = pendingPan_ * STEP_SHARE;
  deltaZ *= 1 - STEP_SHARE;
  pendingPan_ = pendingPan_ - step;

  if (isBounded) {
    const Bounds edges = mapOnScreen();
    scale = std::clamp(scale, mapScaleMin, mapScaleMax);
    step = step + limitCorrection(edges);
    if (touches_.empty()) springBack(edges);
  }

  scaleRotationGroup->setScale(scale);
  scaleRotationGroup->translate(step);
  if (positionScaleUpdateCallback) positionScaleUpdateCallback(step, scale);
}

void MapView::centreOn(Point mapPoint) {
  mapGroup->setPosition(-mapPoint);
  scaleRotationGroup->setPosition(display::contentCentre());
}

// Replaces an earlier glide, but lets a zoom go on.
void MapView::glideTo(Point mapPoint, double time) {
  const auto glide = [time](const Ref<Group>& layer, Point to) {
    transition::cancel(layer->transition);
    layer->transition =
        transition::to(layer, {.x = to.x, .y = to.y, .time = time, .easing = easing::inOutQuad});
  };
  glide(mapGroup, -mapPoint);
  glide(scaleRotationGroup, display::contentCentre());
}

void MapView::anchorAndZoom(double scale) {
  anchorAt(display::contentCentre());
  transition::cancel(zoomTween_);
  zoomTween_ = transition::to(scaleRotationGroup,
                              {.scale = scale, .time = ZOOM_TIME, .easing = easing::inOutQuad});
}

// A finger may arrive in any phase: one that began on a planet comes here once it has left it.
bool MapView::touch(const TouchEvent& event) {
  if (!touches_.contains(event.id)) {
    if (isPinching()) return false;
    touches_[event.id] = event.position();
    events::setFocus(mapGroup.get());
  }

  if (event.phase == TouchEvent::Phase::Moved) {
    drag(event);
  } else if (event.phase != TouchEvent::Phase::Began) {
    touches_.erase(event.id);
    if (touches_.empty()) releaseFocus();
  }
  return true;
}

void MapView::drag(const TouchEvent& event) {
  const double distanceBefore = touchDistance();
  const Point step = event.position() - std::exchange(touches_[event.id], event.position());
  deltaZ += (touchDistance() - distanceBefore) * ZOOM_PER_PINCH_UNIT;
  pendingPan_ = pendingPan_ + step / static_cast<double>(touches_.size());
}

void MapView::releaseFocus() {
  if (events::focus() == mapGroup.get()) events::setFocus(nullptr);
}

bool MapView::isPinching() const { return touches_.size() == PINCH_FINGERS; }

Point MapView::touchCentre() const {
  return (touches_.begin()->second + touches_.rbegin()->second) / 2;
}

// 0 with one finger down.
double MapView::touchDistance() const {
  return support::distance(touches_.begin()->second, touches_.rbegin()->second);
}

// Moves the point that the zoom works about, and nothing that can be seen.
void MapView::anchorAt(Point screenPoint) {
  mapGroup->setPosition(-mapGroup->contentToLocal(screenPoint));
  scaleRotationGroup->setPosition(screenPoint);
}

Bounds MapView::mapOnScreen() const {
  const Point topLeft = mapGroup->localToContent();
  const Point bottomRight = mapGroup->localToContent(mapSize_);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// When the map is smaller than the screen, its right and bottom edges win.
void MapView::springBack(const Bounds& edges) {
  const Bounds rest = edgeLines(0);
  if (edges.xMin > rest.xMin) pendingPan_.x = (rest.xMin - edges.xMin) * SPRING;
  if (edges.xMax < rest.xMax) pendingPan_.x = (rest.xMax - edges.xMax) * SPRING;
  if (edges.yMin > rest.yMin) pendingPan_.y = (rest.yMin - edges.yMin) * SPRING;
  if (edges.yMax < rest.yMax) pendingPan_.y = (rest.yMax - edges.yMax) * SPRING;
}
