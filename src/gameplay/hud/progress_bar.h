#pragma once

#include <array>

#include "platform/display/shapes.h"
#include "state/game_params.h"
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

 private:
  // A coloured tick at a star's score, with a crown that lights up.
  struct Marker {
    Ref<Group> group;
    Ref<Sprite> crown;
    double originalScale = 1;
  };

  Marker& marker(int star) { return markers_.at(static_cast<std::size_t>(star) - 1); }
  double starScore(int star) const;
  void addMarker(int star);
  void setIconsPosition();
  void playEffect(int star);

  std::array<Marker, STAR_COUNT> markers_;
  Ref<Image> progressLine_;
  int level_ = 1;
  int starsAchieved_ = 0;
  bool isShown_ = false;  // Changes when a fade ends.
};

inline Global<ProgressBar> G_progressBar;
