/*
 * Turns a score into a line of growing length and lights a crown for each star score it passes.
 * reset() picks the level, whose star scores place the markers and set the full length of the
 * line, so a new level needs it before update(). update() compares the score with what
 * starsAchieved_ records, and so a star gets its effect at most once between resets. The animated
 * ways of showing and hiding change isShown_ when their animation ends, showSimple() at once.
 */
#include "gameplay/hud/progress_bar.h"

#include <algorithm>

#include "core/support/animation.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/bonus.h"
#include "world/level_definitions.h"

namespace {

constexpr double LENGTH = 100;
constexpr double TRACK_Y = 3;
constexpr double TRACK_HEIGHT = 8;
constexpr double LINE_HEIGHT = 12;
constexpr double EMPTY_SCALE = 0.001;
constexpr double TICK_Y = -2;
constexpr double CROWN_X = -0.25;
constexpr double CROWN_SCALES[STAR_COUNT] = {0.25, 0.3, 0.35};

// The scales of the burst and of the pulse are multiples of the crown's.
constexpr double BURST_DROP = 15;
constexpr double BURST_START_SCALE = 4;
constexpr double BURST_END_SCALE = 5;
constexpr double BURST_TIME = 1000;
constexpr double PULSE_SCALE = 1.75;
constexpr double PULSE_TIME = 250;

constexpr double SHOWN_Y = 2;
constexpr double HIDDEN_Y = -50;
constexpr double SHOW_TIME = 450;
constexpr double HIDE_TIME = 250;

Ref<Image> newTrack(double width) {
  return support::newImageRectFromSprite(menu_SS, "line_background2x", width, TRACK_HEIGHT);
}

// Takes the resting scale as an argument, because the crown's own scale may be that of an
// unfinished pulse. The third crown swells from 0.35 to 0.6125 and returns. The callback holds its
// own reference to the crown.
void pulseOnce(const Ref<Sprite>& crown, double scale) {
  const TweenParams back{.scale = scale, .time = PULSE_TIME, .easing = easing::inOutQuad};
  support::animate(crown, {.scale = PULSE_SCALE * scale,
                           .time = PULSE_TIME,
                           .easing = easing::inOutQuad,
                           .onComplete = [crown, back] { support::animate(crown, back); }});
}

}  // namespace

ProgressBar::ProgressBar() : group(display::newGroup()) {
  group->isVisible = false;

  // Reaches one unit past the line at both ends: from -1 to 101, where a full line covers 0 to
  // 100.
  const auto track = group->insert(newTrack(LENGTH + 2));
  track->blendMode = BlendMode::Multiply;
  track->fillColor = Color::grey(0.5);
  track->setAnchor(0, 0);
  track->setPosition({-1, TRACK_Y});

  for (int star = 1; star <= STAR_COUNT; ++star) addMarker(star);

  progressLine_ = group->insert(
      support::newImageRectFromSprite(tutorials_SS, "ingame_flyaway2", LENGTH, LINE_HEIGHT));
  progressLine_->blendMode = BlendMode::Add;
  // With the anchor at the left end, a change of xScale moves only the right end.
  progressLine_->setAnchor(0, 0);
  progressLine_->y = TRACK_Y;

  setPosition(CONTENT_WIDTH / 2, SHOWN_Y);
  reset(1);
}

void ProgressBar::addMarker(int star) {
  auto& [holder, crown, originalScale] = marker(star);
  holder = group->insert(display::newGroup());
  holder->anchorChildren = true;
  holder->anchorY = 0;
  holder->y = TRACK_Y;

  const auto tick = holder->insert(newTrack(1));
  tick->y = TICK_Y;
  gameSupport::setStarColor(*tick, star);

  originalScale = CROWN_SCALES[star - 1];
  crown = holder->insert(sprites::newSprite(menu_SS, "crown_off"));
  crown->setScale(originalScale);
  crown->setPosition({CROWN_X, crown->height() * originalScale / 2});
  gameSupport::setStarColor(*crown, star);
}

double ProgressBar::starScore(int star) const {
  return levelParams.levels[level_].star_scores.at(static_cast<std::size_t>(star) - 1);
}

// With star scores of 100, 200 and 400 the markers stand at 25, 50 and 100. The last score is the
// divisor here and in update(), so it must not be zero.
void ProgressBar::setIconsPosition() {
  for (int star = 1; star <= STAR_COUNT; ++star) {
    marker(star).group->x = LENGTH * starScore(star) / starScore(STAR_COUNT);
  }
}

void ProgressBar::reset(int level) {
  level_ = level;
  starsAchieved_ = 0;
  progressLine_->xScale = EMPTY_SCALE;
  progressLine_->isVisible = false;
  setIconsPosition();
  for (const Marker& each : markers_) each.crown->setSequence("crown_off");
}

int ProgressBar::update(double score) {
  progressLine_->isVisible = score > 0;
  // After the last star the line can stay as it is, since the step that reached it has set the
  // scale to 1.
  if (score <= 0 || starsAchieved_ == STAR_COUNT) return 0;
  progressLine_->xScale = std::min(score / starScore(STAR_COUNT), 1.0);

  // Searches downwards, so that a leap over several stars answers only the highest. With star
  // scores of 100, 200 and 400, a score that goes from 50 to 250 fails at 400, passes at 200 and
  // answers 2.
  for (int star = STAR_COUNT; star > starsAchieved_; --star) {
    if (score < starScore(star)) continue;
    starsAchieved_ = star;
    playEffect(star);
    return star;
  }
  return 0;
}

// Stars that were passed in the same step light up with it, silently.
void ProgressBar::playEffect(int star) {
  for (int lit = 1; lit <= star; ++lit) marker(lit).crown->setSequence("crown");

  const auto& [holder, crown, originalScale] = marker(star);
  const auto burst = group->insert(sprites::newEffect(
      "starbit_effect", BURST_START_SCALE * originalScale, {holder->x, holder->y + BURST_DROP}));
  gameSupport::setStarColor(*burst, star);
  support::animateThenRemove(burst, {.scale = BURST_END_SCALE * crown->xScale, .time = BURST_TIME});

  bonusClass::playStarbitSound();
  pulseOnce(crown, originalScale);
  gameSupport::playSound(sounds.add_star);
}

// Slides down from wherever hide() left the bar; if it still stands at SHOWN_Y, it only fades in.
void ProgressBar::show() {
  group->toFront();
  if (!isShown_) {
    group->alpha = 0;
    group->isVisible = true;
    support::animate(group, {.y = SHOWN_Y, .alpha = 1, .time = SHOW_TIME, .onComplete = [this] {
                               isShown_ = true;
                             }});
  }
  update();
}

void ProgressBar::showSimple() {
  if (isShown_) return;
  // A fade still under way would go on changing the alpha that is set next.
  support::removeTransition(group);
  group->alpha = 1;
  group->isVisible = true;
  isShown_ = true;
}

void ProgressBar::hide() {
  support::animate(group, {.y = HIDDEN_Y, .alpha = 0, .time = HIDE_TIME, .onComplete = [this] {
                             isShown_ = false;
                           }});
}

void ProgressBar::hideSimple() {
  transition::to(group,
                 {.alpha = 0, .time = HIDE_TIME, .onComplete = [this] { isShown_ = false; }});
}

// The last crown overhangs the end of the bar, and is left out of the centring.
void ProgressBar::setPosition(double x, double y) {
  // If the group is 110 wide and the last marker 20, the overhang is 10, and centring on 160 puts
  // the group's origin at 110.
  const double overhang = marker(STAR_COUNT).group->contentWidth() / 2;
  group->setPosition({x - (group->contentWidth() - overhang) / 2, y});
}
