/*
 * Builds a message whose title drives its whole life. The constructor picks a style, adds the
 * title and, where wanted, a subtitle and points, and then shifts the whole message so that the
 * risen title fits the screen. When the title's rise ends, its callback starts the fade, and the
 * end of the fade removes the message. Meanwhile a frame subscription counts the points up, and it
 * stops at the full count or on removal, whichever comes first.
 */
#include "gameplay/hud/bonus_text.h"

#include <algorithm>
#include <cmath>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "platform/display/display.h"
#include "state/records.h"
#include "world/level_definitions.h"
#include "world/scene.h"

namespace bonusText {
namespace {

constexpr double TEXT_SCALE = 0.75;
constexpr double SIDE_MARGIN = 10;
constexpr double TOP_MARGIN = 50;
constexpr double SUBTITLE_START_Y = 100;
constexpr double SUBTITLE_DROP = 15;
constexpr double POINTS_DROP = 17;

constexpr double FADE_RISE = 20;
constexpr double FADE_TIME = 250;
constexpr double SHORT_HOLD = 250;
constexpr double LONG_HOLD = 3500;

// Points count up a tenth at a time, and these last ones singly.
constexpr double SINGLE_POINTS = 50;
constexpr double COUNT_UP_PARTS = 10;

struct Style {
  Name name;
  const char* textKey;
  double rise;
  double scale;
  double transitionTime;
  double smallTextDelay;  // Of the subtitle and the points, as is the offset.
  double smallTextOffset;
  const char* subtitleKey = nullptr;
  double hold = SHORT_HOLD;
  Color color = WHITE;
};

// styleOf dereferences the result of its search directly, so a name needs a row here or a branch
// of its own, as NAME_OBJECTIVE_COMPLETED has.
constexpr Style STYLES[] = {
    {NAME_CHAIN, "ingame_bonus_chain", 150, 1.75, 1200, 120, 10},
    {NAME_SPIN, "ingame_bonus_spin", 150, 1.75, 1200, 120, 10},
    {NAME_BIG_JUMP, "ingame_bonus_big_jump", 100, 1.9, 1750, 75, 0},
    {NAME_BIG_CHAIN, "ingame_bonus_big_chain", 120, 1.9, 1750, 75, 0},
    {NAME_SAVED, "ingame_bonus_saved", 65, 1.9, 1750, 75, 0},
    {NAME_EXTRA_TIME, "ingame_bonus_extra_time", 120, 1.75, 1750, 260, 11,
     "ingame_bonus_extra_time_subtitle"},
};

Style objectiveCompletedStyle() {
  // Points still waiting to be counted are included: with 900 shown, 150 pending and a first star
  // at 1000, the total of 1050 already gives the text to continue play.
  const bool needsPoints =
      gameValues.score + gameValues.scoreToAdd < levelParams.selected().star_scores.front();
  return {.name = NAME_OBJECTIVE_COMPLETED,
          .textKey = "objective_completed_text",
          .rise = CONTENT_HEIGHT / 2,
          .scale = 2.3,
          .transitionTime = 750,
          .smallTextDelay = 1050,
          .smallTextOffset = 0,
          .subtitleKey = needsPoints ? "objective_completed_get_target_score"
                                     : "objective_completed_continue_play",
          .hold = LONG_HOLD,
          .color = levelParams.getLevelObjectiveColor()};
}

Style styleOf(Name name) {
  if (name == NAME_OBJECTIVE_COMPLETED) return objectiveCompletedStyle();
  return *std::ranges::find(STYLES, name, &Style::name);
}

std::string pointsText(double points) {
  return numberText(points) + " " + getTranslation("ingame_bonus_points");
}

// One message: a title that rises and grows, and beneath it a subtitle or points that count up.
class Message : public Group {
 public:
  explicit Message(const Params& params) : style_(styleOf(params.name)), scoreToAdd_(params.score) {
    setPosition(params.position.value_or(Point{CONTENT_WIDTH / 2, CONTENT_HEIGHT}));
    addTitle(params.count);
    if (style_.subtitleKey) addSubtitle();
    if (scoreToAdd_ > 0) addPoints();
    keepOnScreen();
  }

 private:
  // The frame callback holds a bare pointer to this message, so it must not outlive the message's
  // time on the display.
  void onRemoved() override { perFrameEvent_.cancel(); }

  // Stands the text on the origin of a group of its own.
  Ref<Group> addLine(const Ref<Node>& text, double startY) {
    // Measured before the text joins the message, while its bounds don't yet include the message's
    // position. The shift puts the middle of the text's bottom edge on the line's origin, so
    // scaling the line grows it upwards and evenly to both sides.
    const Bounds box = text->contentBounds();
    text->translate({-box.centre().x, -box.yMax});
    auto line = insert(display::newGroup());
    line->insert(text);
    line->y = startY;
    return line;
  }

  void addTitle(double count) {
    std::string text = getTranslation(style_.textKey);
    if (count > 1) {
      text = numberText(count) + getTranslation("ingame_bonus_multiplier") + text;
    }
    const auto words = bmf_new::newParsedString(
        {.text = text, .color = style_.color, .align = bmf_new::Align::Centre});
    words->setScale(TEXT_SCALE);
    bonusTextGroup_ = addLine(words, 0);
    bonusTextGroup_->alpha = 0;
    support::animate(bonusTextGroup_,
                     {.y = -style_.rise,
                      .scale = style_.scale,
                      .alpha = 1,
                      .time = style_.transitionTime,
                      .easing = easing::outCirc,
                      .onComplete = [message = Ref(this)] { message->fadeAway(); }});
  }

  Ref<GlyphString> newSmallText(std::string text) const {
    return bmf_new::newString(
        {.text = std::move(text), .scale = TEXT_SCALE, .color = style_.color});
  }

  void raiseSmallText(const Ref<Node>& line, double drop, double time) const {
    // Ends below the risen title: a chain's points stop at 17 + 10 - 150 = -123, which is 27 under
    // the title's -150.
    support::animate(line, {.y = drop + style_.smallTextOffset - style_.rise,
                            .alpha = 1,
                            .time = time,
                            .delay = style_.smallTextDelay,
                            .easing = easing::outCirc});
  }

  void addSubtitle() {
    raiseSmallText(addLine(newSmallText(getTranslation(style_.subtitleKey)), SUBTITLE_START_Y),
                   SUBTITLE_DROP, style_.transitionTime / 2);
  }

  // The line is measured with the full count, which it shows last.
  void addPoints() {
    bonusScore_ = newSmallText(pointsText(scoreToAdd_));
    const Ref<Group> line = addLine(bonusScore_, POINTS_DROP);
    line->alpha = 0;
    raiseSmallText(line, POINTS_DROP, style_.transitionTime);
    perFrameEvent_ = events::onFrame([this] { countUp(); });
  }

  void countUp() {
    // Steps are rounded up to whole points and shrink with what is left: 120 pending gives 12,
    // then 11 from 108, then 10 from 97, and from 50 down it is 1 a frame. A whole count therefore
    // ends exactly at zero.
    const double step = scoreToAdd_ > SINGLE_POINTS ? std::ceil(scoreToAdd_ / COUNT_UP_PARTS) : 1;
    score_ += step;
    scoreToAdd_ -= step;
    bonusScore_->setText(pointsText(score_));
    if (scoreToAdd_ <= 0) perFrameEvent_.cancel();
  }

  // Goes by the size and the place that the title will have once it has risen.
  void keepOnScreen() {
    // A title 100 wide at scale 1.75 needs 87.5 + 10 = 97.5 on each side of x. If it is too wide
    // for the screen, the outer max wins and the left margin is kept.
    const double reach = bonusTextGroup_->width() * style_.scale / 2 + SIDE_MARGIN;
    x = std::max(std::min(x, CONTENT_WIDTH - reach), reach);
    y = std::max(y, TOP_MARGIN + style_.rise + height() * style_.scale / 2);
  }

  void fadeAway() {
    // Moves the message and not just the title, so the subtitle and points leave with it.
    support::animateThenRemove(this, {.y = y - FADE_RISE,
                                      .alpha = 0,
                                      .time = FADE_TIME,
                                      .delay = style_.hold,
                                      .easing = easing::inBack});
  }

  Style style_;
  double scoreToAdd_;
  double score_ = 0;
  Ref<Group> bonusTextGroup_;
  Ref<GlyphString> bonusScore_;
  Subscription perFrameEvent_;
};

}  // namespace

void show(const Params& params) { hudGroup->tempEffects->insert(makeRef<Message>(params)); }

}  // namespace bonusText
