#pragma once

#include <optional>

#include "platform/display/node.h"

// The box that presents a story level: before play, in the pause menu, and with a run's result.
// Which of the three it shows follows the screen that is up when it is shown.
class LevelPanel : public RefCounted {
 public:
  LevelPanel();

  // Presents the selected level.
  void show();
  void hide(double time = 250);
  bool isVisible() const;
};

inline Global<LevelPanel> G_comLevelInfo;
