#pragma once

#include "platform/display/shapes.h"

// What covers the screen while the game starts: the two logos on black, and a thin progress bar.
// It removes itself at the end of either way out.
class Splash : public Group {
 public:
  Splash();

  // From 0 to 1.
  void setProgress(double fraction);

  void leaveForMainMenu();
  void fadeOut();

 private:
  Ref<Rect> backdrop_;
  Ref<Image> titleLogo_;
  Ref<Image> makerLogo_;
  Ref<Rect> progressBar_;
};
