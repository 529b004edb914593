#pragma once

#include "platform/display/shapes.h"
#include "state/game_values.h"

// Five places of the endless mode's leaderboard. With the game service's boards at hand it has a
// tab for the friends and one for everybody; without them it lists the local top ten.
class LeaderboardTable : public Group {
 public:
  LeaderboardTable();

  // Chooses what to list, and fills it in.
  void refresh();

  // Refill one tab's list from the game service's board. False when that board is not loaded.
  bool updateGlobalHighscores();
  bool updateFriendHighscores();

 private:
  struct Tab {
    Ref<Sprite> tick;
    Ref<Group> list;
  };

  void addStripes();
  void addTouchArea();
  Tab addTab(LeaderboardFilter filter, std::string name, std::string textId, double x);
  bool refreshServiceLists();
  void choose(LeaderboardFilter filter);

  Ref<Group> localList_;
  Ref<Group> serviceGroup_;
  Tab friends_;
  Tab global_;
};
