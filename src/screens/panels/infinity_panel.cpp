/*
 * Shows the endless mode's panel in one of three views, picked by the menu that is up. The
 * constructor builds the lasting parts once; show() starts the hole's animation, empties the
 * result groups, refreshes the table and then enters the view. After a run, showResult() fills
 * those groups again and, for a signed-in player, has the scores reloaded. onHide() stops the
 * animation and empties the groups.
 */
#include "screens/panels/infinity_panel.h"

#include <cmath>

#include "core/support/animation.h"
#include "core/text/localization.h"
#include "online/gamecenter.h"
#include "platform/motion/timer.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"

namespace {

constexpr double PAUSE_BOX_Y = -35;
constexpr double BLACK_HOLE_Y = 88;
constexpr double HALO_SIZE = 132;
constexpr Color HALO_COLOR{0.75, 0.5, 1};
constexpr double TABLE_Y = BLACK_HOLE_Y + 70;
constexpr double SIDE_X = 85;
constexpr double HOPS_ICON_Y = -10;
constexpr double HOPS_TEXT_Y = 22;
constexpr double HOPS_TEXT_WIDTH = 90;

constexpr double BADGE_FIRST_SCALE = 5;
constexpr double BADGE_LANDING_TIME = 750;
constexpr double BADGE_PULSE_SCALE = 1.4;
constexpr double BADGE_PULSE_TIME = 1000;

constexpr double RELOAD_INTERVAL = 250;

double bestScore() {
  return gamecenter::loggedIntoGC() ? gamecenter::getPlayerHighscoreInfinity()
                                    : highScoresInfinity.front();
}

// The board that the player is looking at goes first.
void reloadBoards(bool force) {
  // Held as Action, since two lambdas have different types and could not be swapped. With the All
  // filter the global scores load at 250 and the friends' at 500; otherwise it is the other way
  // round.
  Action first = [force] { gamecenter::loadFriendScoresInfinity(force); };
  Action second = [force] { gamecenter::loadGlobalScoresInfinity(force); };
  if (gameValues.resultInfinityFilter == LeaderboardFilter::All) std::swap(first, second);
  timer::performWithDelay(RELOAD_INTERVAL, first);
  timer::performWithDelay(2 * RELOAD_INTERVAL, second);
}

// Without it the hole would be dark on a dark box.
void addHalo(Group& blackHole) {
  const auto halo = blackHole.insert(
      support::newImageRectFromSprite(planets_SS, "grav_black_hole", HALO_SIZE, HALO_SIZE));
  halo->blendMode = BlendMode::Add;
  halo->fillColor = HALO_COLOR;
}

}  // namespace

InfinityPanel::InfinityPanel() {
  blackHole_ = mainGroup_->insert(makeRef<SpinningBlackHole>());
  blackHole_->y = BLACK_HOLE_Y;
  addHalo(*blackHole_);
  table_ = mainGroup_->insert(makeRef<LeaderboardTable>());
  table_->y = TABLE_Y;

  // Shares the hole's centre, so the score stands in the middle of the hole, the hops 85 to its
  // right and the badge 85 to its left.
  resultGroup_ = addGroup(*mainGroup_, {0, BLACK_HOLE_Y});
  resultScoreText_ = addScoreText(*resultGroup_, 0);
  resultStatsGroup_ = addGroup(*resultGroup_, {SIDE_X, 0});
  resultHighscoreGroup_ = addGroup(*resultGroup_, {-SIDE_X, 0});

  addButtonRows();
  addTitle({.textId = "game_level_infinity_name", .scale = fontScaleBig});
}

void InfinityPanel::show(bool newBest) {
  blackHole_->hole->play();
  blackHole_->fxGroup->start();
  clearResult();
  table_->refresh();
  resultGroup_->isVisible = isInMenu(MenuStatus::DeadMenu);

  if (isInMenu(MenuStatus::MapMenu)) {
    enterMap(bestScore());
  } else if (isInMenu(MenuStatus::DeadMenu)) {
    showResult(newBest);
  } else {
    enterPause(PAUSE_BOX_Y);
  }
}

void InfinityPanel::enterFrame() { blackHole_->turn(); }

void InfinityPanel::onHide() {
  blackHole_->hole->pause();
  blackHole_->fxGroup->stop();
  clearResult();
}

void InfinityPanel::showResult(bool newBest) {
  showHops();
  if (newBest) showNewBestBadge();
  // show() has already filled the table with what was at hand. These loads come later, with a new
  // best as their force flag.
  if (gamecenter::loggedIntoGC()) reloadBoards(newBest);
  enterResults();
  countScore(resultScoreText_, 0, {.onComplete = [this] { finishResult(mapRetryRow_); }});
}

// This run's hops, and in brackets the most of any run before it.
void InfinityPanel::showHops() {
  const auto icon = support::newImageRectFromSprite(menu_SS, "icon_time_sun");
  resultStatsGroup_->insert(icon)->y = HOPS_ICON_Y;

  // Both numbers are rounded up to whole ones for %d: 12.3 hops after a best of 40 read "13 (40)".
  const auto text = bmf_new::newString(
      {.text =
           formatText("%d (%d)", {std::ceil(gameValues.hops), std::ceil(gameValues.prev_maxHops)}),
       .scale = fontScaleBigStats,
       .maxWidth = HOPS_TEXT_WIDTH});
  resultStatsGroup_->insert(text)->y = HOPS_TEXT_Y;
}

void InfinityPanel::showNewBestBadge() {
  const auto badge =
      resultHighscoreGroup_->insert(support::newImageRectFromSprite(menu_SS, "icon_topten"));
  // Passed on as onComplete, since landing and pulse both drive the badge's scale. The badge
  // shrinks from 5 to 1 in 750 before the pulse takes over.
  const auto pulse = [badge] {
    support::pulse(
        badge, {.scale = BADGE_PULSE_SCALE, .time = BADGE_PULSE_TIME, .easing = easing::inOutQuad},
        {.scale = 1, .time = BADGE_PULSE_TIME, .easing = easing::inOutQuad});
  };
  badge->setScale(BADGE_FIRST_SCALE);
  support::animate(
      badge,
      {.scale = 1, .time = BADGE_LANDING_TIME, .easing = easing::outQuad, .onComplete = pulse});
}

// Removes the children but keeps the groups, which showHops() and showNewBestBadge() fill anew.
// Without this a second result would be drawn over the first.
void InfinityPanel::clearResult() {
  support::removeChildrens(resultStatsGroup_);
  support::removeChildrens(resultHighscoreGroup_);
}
