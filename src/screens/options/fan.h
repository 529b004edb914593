#pragma once

#include <vector>

#include "core/ui/button.h"

// The dimmed screen and the buttons that fly out of its bottom right corner onto a quarter circle.
class Fan : public Group {
 public:
  static constexpr double BUTTON_SCALE = 0.9;
  static constexpr double ICON_SCALE = 0.75;

  // The first button ends up nearest the bottom edge.
  Fan(std::vector<ButtonParams> buttons, Action onShadeTouch);

  void open(Action onOpen);
  void close(Action onClosed);
  void updateButtons();

 private:
  Ref<Rect> modalBg_;
  Ref<Image> optionsBar_;
  std::vector<Ref<Button>> buttons_;
};

// The fan and the settings panel dim the screen alike.
inline constexpr Color OPTIONS_SHADE = Color::grey(0.35);
