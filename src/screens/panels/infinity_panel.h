#pragma once

#include "screens/map/spinning_black_hole.h"
#include "screens/panels/leaderboard_table.h"
#include "screens/panels/panel.h"

// The level panel's twin for the endless mode, with a leaderboard in place of an objective.
class InfinityPanel : public Panel {
 public:
  InfinityPanel();

  // Its view follows the screen that is up: the map, the results or the pause menu.
  void show(bool newBest = false);

  // Refill a table from the game service's board. False when that board is not loaded.
  bool updateGlobalHighscores() { return table_->updateGlobalHighscores(); }
  bool updateFriendHighscores() { return table_->updateFriendHighscores(); }

 private:
  void enterFrame() override;
  void onHide() override;

  void showResult(bool newBest);
  void showHops();
  void showNewBestBadge();
  void clearResult();

  Ref<SpinningBlackHole> blackHole_;
  Ref<LeaderboardTable> table_;
  Ref<Group> resultGroup_;
  Ref<GlyphString> resultScoreText_;
  Ref<Group> resultStatsGroup_;
  Ref<Group> resultHighscoreGroup_;
};

inline Global<InfinityPanel> G_comInfinityInfo;
