#pragma once

#include <functional>
#include <map>

#include "platform/display/node.h"

// A window onto a map that is larger than the screen. One finger pans it and two zoom it. Every
// movement is smoothed and runs out after the fingers lift; an edge can be pulled a little way into
// the screen, and springs back.
class MapView : public RefCounted {
 public:
  // Zoom that is still to be applied.
  double deltaZ = 0;
  // Told of every frame's pan step, and of the zoom after it.
  std::function<void(Point step, double scale)> positionScaleUpdateCallback;

  // Outermost first: what fades, what zooms about an anchor on the screen, and the map's content.
  const Ref<Group> group;
  const Ref<Group> scaleRotationGroup;
  const Ref<Group> mapGroup;

  MapView();

  void setMapSize(double width, double height) { mapSize_ = {width, height}; }
  double zoom() const { return scaleRotationGroup->xScale; }

  void enableInput();
  void disableInput();
  bool isEnabled() const { return static_cast<bool>(touchListener_); }

  // One frame of movement. A view that is not bounded keeps neither its zoom nor its edges in
  // check.
  void advance(bool isBounded);

  // Bring a point of the map to the middle of the screen.
  void centreOn(Point mapPoint);
  void glideTo(Point mapPoint, double time);
  // Zooms about the middle of the screen.
  void anchorAndZoom(double scale);

 private:
  bool touch(const TouchEvent& event);
  void drag(const TouchEvent& event);
  void releaseFocus();
  bool isPinching() const;
  Point touchCentre() const;
  double touchDistance() const;

  void anchorAt(Point screenPoint);
  Bounds mapOnScreen() const;
  void springBack(const Bounds& edges);

  Point mapSize_;
  Point pendingPan_;
  std::map<int, Point> touches_;  // Where each finger was last seen.
  Subscription touchListener_;
  TweenHandle zoomTween_;
};
