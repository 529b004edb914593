#pragma once

#include <vector>

#include "platform/display/shapes.h"

// The deep sky behind the level map. It follows the map's pan and zoom at a slower pace.
class MenuBackground : public RefCounted {
 public:
  MenuBackground();

  void show();
  void hide();
  void setGfxDetails();

  // Take a pan step of the map, and its zoom.
  void translate(Point step);
  void scale(double mapZoom);

 private:
  Ref<Rect> addNebula();
  void addTwinkles();

  Ref<Group> group_;
  Ref<Rect> back1_;  // Two nebulas that drift against each other.
  Ref<Rect> back2_;
  Ref<Group> stars_;
  Ref<Group> stars1_;  // The far layer, and the near one.
  Ref<Group> stars2_;
  std::vector<Ref<Sprite>> twinkles_;
};

inline Global<MenuBackground> G_comMenuBackground;
