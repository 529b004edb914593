#pragma once

#include "platform/display/node.h"
#include "state/game_values.h"

// The bar that shows how far the score has come towards a level's three stars. The HUD has one,
// and the level panel another for counting a result up.
class ProgressBar : public RefCounted {
 public:
  Ref<Group> group;

  ProgressBar();

  void reset(int level = gameValues.levelSelected);
  // Answers the highest star that this call has newly reached, or 0.
  int update(double score = gameValues.score);

  void show();
  void showSimple();
  void hide();
  void hideSimple();

  // Centres the bar on x.
  void setPosition(double x, double y);
};

inline Global<ProgressBar> G_progressBar;
