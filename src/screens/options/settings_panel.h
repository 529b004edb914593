#pragma once

#include <vector>

#include "core/ui/button.h"

// The box of settings that rises over a dimmed screen, as far as its rows need.
class SettingsPanel : public Group {
 public:
  static constexpr double ICON_SCALE = 0.72;

  enum class Corner { Left = -1, Right = 1 };

  explicit SettingsPanel(std::vector<ButtonParams> rows);

  // These add buttons along the top edge of the box.
  void addCornerButton(Corner corner, const Ref<Button>& button);
  void addDeveloperButton(double fromLeft, ButtonParams params);

  void open(Action onOpen);
  void close(Action onClosed);
  void updateRows();

 private:
  double restingY() const;
  void addBackdrop();
  void addRows(std::vector<ButtonParams> rows);

  Ref<Rect> shade_;
  Ref<Group> notificationBox_;
  std::vector<Ref<Button>> rows_;
};
