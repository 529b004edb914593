#pragma once

#include <functional>

#include "gameplay/hud/progress_bar.h"
#include "platform/motion/timer.h"
#include "screens/panels/level_goals.h"
#include "screens/panels/panel.h"
#include "screens/panels/star_row.h"
#include "world/map_icon.h"

// The box that presents the selected story level: before play, in the pause menu, and with a run's
// result.
class LevelPanel : public Panel {
 public:
  // Called once for each star that the run has won, shortly after it lights up.
  std::function<void(int star)> starBonusCallback;

  LevelPanel();

  // On the map it has buttons and the best score; anywhere else it only informs.
  void show();
  // Counts the score up, and lights the stars beyond those that the level had before the run.
  void showSuccess(int prevStars);
  // Marks what was missed.
  void showFailure();

  Point getStarContentPosition(int star) const { return stars_->getStarContentPosition(star); }

 private:
  void enterFrame() override;
  void onHide() override;

  void addPlanet();
  void addFailureBanner();
  void addScoreCounter();

  void fill(int starsLit);
  void updateTitle();

  void awardStars(int highestReached);
  void finishCounting();
  void stopCounting();

  Ref<MapIcon> planet_;
  Ref<GlyphString> levelText_;
  Ref<GlyphString> sectorText_;
  Ref<StarRow> stars_;
  Ref<Node> objectivesText_;
  Ref<LevelGoals> goals_;
  Ref<Group> failureGroup_;
  Ref<Group> resultGroup_;
  Ref<GlyphString> resultScoreText_;
  Ref<ProgressBar> resultStarsBar_;
  Ref<Group> nextRow_;

  int starsLit_ = 0;
  double lastStarTime_ = 0;
  bool isCounting_ = false;
  TimerHandle buttonsTimer_;
};

inline Global<LevelPanel> G_comLevelInfo;
