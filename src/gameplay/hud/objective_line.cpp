/*
 * Shows at the right edge of the screen how far the selected level's objective has come, and
 * stamps a verdict on it once it is met or lost. An update renews the count, writes the texts,
 * lays the line out from their widths and then looks for a verdict. A standing verdict freezes the
 * line: updates return early until it is dropped by a reset, by showing the line, or because a
 * lost objective now counts as met. Whether the line is on screen decides whether a verdict
 * arrives animated.
 */
#include "gameplay/hud/objective_line.h"

#include <algorithm>
#include <cmath>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "gameplay/objective_texts.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace {

using Kind = ObjectiveKind;

constexpr double LINE_Y = 12;
constexpr double PARKED_OFFSET = 200;
constexpr double HIDDEN_OFFSET = 100;
constexpr double SHOW_TIME = 150;
constexpr double HIDE_TIME = 250;

constexpr double BAR_REACH = 62;  // From the middle of the screen to beyond the last crown.
constexpr double PADDING = 4;
constexpr double GEM_Y = 0.5;
constexpr double ICON_SCALE = 0.4;  // Of the gem too, which the done or failed icon replaces.
constexpr Color TICK_COLOR{0.5, 0.8, 0.1};
constexpr Color CROSS_COLOR{0.85, 0.1, 0.1};

constexpr double STAMP_SCALE = 3;
constexpr double STAMP_TIME = 550;
constexpr double STAMP_DELAY = 200;
constexpr Point BURST_SCALE{1.5, 1.1};
constexpr double BURST_TIME = 750;

// Their counts change too often for a burst at every step.
constexpr Kind FLOWING_KINDS[] = {Kind::Score,
                                  Kind::TotalScore,
                                  Kind::ScoreWithoutChain,
                                  Kind::ScoreWithoutCleanup,
                                  Kind::ScoreWithoutChainAndCleanup,
                                  Kind::GetScoreInTime,
                                  Kind::Playtime,
                                  Kind::FlyingTime};

bool countsInSteps(const Objective& objective) {
  return std::ranges::count(FLOWING_KINDS, objective.kind) == 0;
}

bool hasCountdown(const Objective& objective) {
  // Also guards countdownText, which reads the seconds without asking whether they are set.
  return objective.seconds && objective.kind != Kind::FlyingTime;
}

double shownCount(const Objective& objective) {
  // A count beyond the target is shown as the target, 12 of 10 as 10/10, and a missing count as 0.
  return std::min(objective.toGo.value_or(0), objective.param);
}

// Some objectives turn grey at their target, one step before they are met. Those are not lost.
bool isLost(const Objective& objective) {
  return !objectiveClass::isObjectiveActive(objective) && shownCount(objective) < objective.param;
}

std::string progressText(const Objective& objective) {
  if (objective.kind == Kind::Playtime) return "";
  if (objective.kind == Kind::FlyingTime) {
    return objectiveClass::flightTimeText(gameValues.flyingTime);
  }
  return numberText(shownCount(objective)) + "/" + numberText(objective.param);
}

std::string countdownText(const Objective& objective) {
  const double left = *objective.seconds - std::floor(gameValues.playtime);
  return objectiveClass::minutesText(std::max(left, 0.0));
}

Ref<Image> newIcon(std::string_view frame, Color color) {
  auto icon = support::newImageRectFromSprite(menu_SS, frame);
  icon->fillColor = color;
  icon->isVisible = false;
  return icon;
}

}  // namespace

ObjectiveLine::ObjectiveLine() : group(display::newGroup()) {
  group->setPosition({CONTENT_WIDTH + PARKED_OFFSET, LINE_Y});

  objectiveGem_ = group->insert(sprites::newSprite(menu_SS, "icon_no"));
  objectiveGem_->setScale(ICON_SCALE);
  objectiveGem_->y = GEM_Y;

  stateText_ = group->insert(bmf_new::newString({.scale = fontScaleSmall}));
  stateText_->setAnchor(1, 0.5);
  stateText_->x = -PADDING;
  objectiveTimer_ = group->insert(bmf_new::newString({.scale = fontScaleSmall}));
  objectiveTimer_->setAnchor(0, 0.5);

  objectiveCompletedIcon_ = group->insert(newIcon("icon_yes", TICK_COLOR));
  objectiveDisabledIcon_ = group->insert(newIcon("icon_no", CROSS_COLOR));
}

void ObjectiveLine::reset() {
  // The width only grows in layOut, so a new objective must start from zero.
  width_ = 0;
  // The fade of an earlier verdict would otherwise take the gem away again.
  support::removeTransition(objectiveGem_);
  objectiveGem_->alpha = 1;
  objectiveTimer_->setText("");
  // Must come before the update, which would return early at a standing verdict.
  dropVerdict();
  update();
}

void ObjectiveLine::update() {
  Objective& objective = gameObjectives[levelParams.selected().objective];
  // Read before the next call renews the count, so that a step can be noticed below.
  const double previousCount = shownCount(objective);
  objectiveClass::setObjectiveToGoParameter(objective);

  // Only skipping an objective that was lost changes a verdict.
  if (verdict_ == objectiveDisabledIcon_ && objective.isMet()) dropVerdict();
  if (verdict_) return;

  writeTexts(objective);
  layOut(objective);
  if (countsInSteps(objective) && shownCount(objective) != previousCount) playEffect();
  if (objective.isMet()) {
    updateObjectiveIcon(objective, objectiveCompletedIcon_);
  } else if (isLost(objective)) {
    updateObjectiveIcon(objective, objectiveDisabledIcon_);
  }
}

void ObjectiveLine::writeTexts(const Objective& objective) {
  const Color color =
      objectiveClass::isObjectiveActive(objective) ? WHITE : objectiveClass::INACTIVE_COLOR;
  stateText_->setText(progressText(objective), color);
  if (hasCountdown(objective)) objectiveTimer_->setText(countdownText(objective), color);
}

// A line too long for the room beside the progress bar is shrunk.
void ObjectiveLine::layOut(const Objective& objective) {
  // Content widths include the group's scale, so without this the shrinking of the last update
  // would distort the new measurement.
  group->setScale(1);
  const double gemWidth = objectiveGem_->contentWidth();
  double needed = gemWidth + stateText_->contentWidth() + 2 * PADDING;
  if (hasCountdown(objective)) needed += objectiveTimer_->contentWidth() + 2 * PADDING;
  // Keeps the widest line so far, so the parts don't jump about as digits come and go.
  width_ = std::max(width_, needed);
  // On a screen 320 wide there is room for 160 - 62 = 98, so a line of 140 is scaled by 0.7.
  group->setScale(std::min((CONTENT_WIDTH / 2 - BAR_REACH) / width_, 1.0));

  // A gem 20 wide in a line of 100 is centred at -88 and ends at -78; the countdown starts at -76.
  objectiveGem_->x = -width_ + (gemWidth + PADDING) / 2;
  objectiveTimer_->x = -width_ + gemWidth + PADDING;
}

void ObjectiveLine::playEffect() {
  support::animateThenRemove(
      group->insert(sprites::newEffect("take_bonus_effect", 1, {objectiveGem_->x, 0})),
      {.xScale = BURST_SCALE.x, .yScale = BURST_SCALE.y, .time = BURST_TIME});
}

void ObjectiveLine::updateObjectiveIcon(const Objective& objective, const Ref<Image>& icon) {
  verdict_ = icon;
  icon->x = objectiveGem_->x;
  icon->isVisible = true;
  // On screen, the icon shrinks from large into the gem's place while the gem fades; off screen,
  // both take their final state at once.
  icon->setScale(isShown_ ? STAMP_SCALE : ICON_SCALE);
  icon->alpha = isShown_ ? 0 : 1;
  if (!isShown_) {
    objectiveGem_->alpha = 0;
    return;
  }
  support::animate(icon,
                   {.scale = ICON_SCALE, .alpha = 1, .time = STAMP_TIME, .delay = STAMP_DELAY});
  support::animate(objectiveGem_, {.alpha = 0, .time = STAMP_TIME, .delay = STAMP_DELAY});
  if (hasCountdown(objective)) objectiveTimer_->setText(objectiveClass::minutesText(0));
}

void ObjectiveLine::dropVerdict() {
  if (!verdict_) return;
  support::removeTransition(verdict_);
  verdict_->isVisible = false;
  verdict_ = nullptr;
}

void ObjectiveLine::show() {
  // Lets the update below write fresh texts and judge again; a line already on screen gets its
  // stamp anew.
  dropVerdict();
  group->toFront();
  if (!isShown_) {
    group->alpha = 0;
    support::animate(group,
                     {.x = CONTENT_WIDTH, .alpha = 1, .time = SHOW_TIME, .onComplete = [this] {
                        // Set only when the slide ends, so a verdict found before that is put in
                        // place without the stamp.
                        isShown_ = true;
                      }});
  }
  update();
}

void ObjectiveLine::hide() {
  support::animate(group, {.x = CONTENT_WIDTH + HIDDEN_OFFSET,
                           .time = HIDE_TIME,
                           .onComplete = [this] { isShown_ = false; }});
}
