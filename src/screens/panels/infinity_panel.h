#pragma once

#include "platform/display/node.h"

// The level panel's twin for the endless mode, with a leaderboard in place of an objective.
class InfinityPanel : public RefCounted {
 public:
  InfinityPanel();

  void show(bool newBest = false);
  void hide(double time = 250);
  bool isVisible() const;

  // Refill a table from the game service's board. False when that board is not loaded.
  bool updateGlobalHighscores();
  bool updateFriendHighscores();
};

inline Global<InfinityPanel> G_comInfinityInfo;
