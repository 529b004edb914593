#pragma once

#include "platform/display/shapes.h"

// One sparkle. It falls for a while, fades, and starts again from the top until told to stop.
class Sparkle : public Sprite {
 public:
  Sparkle();

  // Brings it to life somewhere above the screen.
  void seed();
  // One frame.
  void update();
  // It fades out and stays away.
  void stop() { isStopping_ = true; }
  bool isAlive() const { return isVisible; }

 private:
  void startFalling(double fromY);

  bool isStopping_ = false;
  int life_ = 0;  // Frames.
  int maxLife_ = 0;
  double phase_ = 0;
  double amplitude_ = 0;
  double rotationSpeed_ = 0;
};

// The sparkles that fall over the menus. It listens to frames only while one of them is alive.
class Snow : public GroupOf<Sparkle> {
 public:
  Snow();

  void showSnow();
  void hideSnow();

 private:
  void onRemoved() override { frame_.cancel(); }
  void updateSnow();

  Subscription frame_;
};
