/*
 * Builds two lines of text about the selected level, one for the score and one for the objectives.
 * Both public methods empty the lines and build them anew, so they can follow each other on the
 * same object. showNextTarget() names the next star's score, while showVerdict() names the pass
 * mark and puts a mark before each line. The figures are read from shared level and game values at
 * the time of the call, so a later change shows after another call.
 */
#include "screens/panels/level_goals.h"

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "gameplay/objective_texts.h"
#include "gameplay/rules.h"
#include "gameplay/scene_fades.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace {

constexpr double OBJECTIVE_TOP = 11;
constexpr double LINE_WIDTH = 212;  // Leaves room in the box for an icon before the line.
constexpr double CROWN_SCALE = 0.3;
constexpr double ICON_GAP = 2;
constexpr double CHECK_SCALE = 0.5;
constexpr double CHECK_GAP = 4;
constexpr Color MISSED{1, 0, 0};

double passMark() { return levelParams.selected().star_scores.front(); }

Ref<GlyphString> newTargetText(std::string text, Color color = WHITE) {
  return bmf_new::newString(
      {.text = std::move(text), .scale = fontScaleNormal, .maxWidth = LINE_WIDTH, .color = color});
}

void fillWithStarTarget(Group& line, int star) {
  const bool isPassed = !isInMenu(MenuStatus::MapMenu) && gameValues.score > passMark();
  // Stars count from 1 and star_scores from 0, so star 2 reads at(1).
  const double score = levelParams.selected().star_scores.at(star - 1);
  const auto text = newTargetText(formatText(getTranslation("target_score_get_points"), {score}),
                                  isPassed ? objectiveClass::getObjectiveColor() : WHITE);

  const auto crown = support::newImageRectFromSprite(menu_SS, "crown");
  crown->setScale(CROWN_SCALE);
  gameSupport::setStarColor(*crown, star);

  // Centres crown and text as one. With a text 100 wide and a crown 20 wide, the crown goes to -52
  // and the text to 12, which spans -62 to 62 with 4 between them.
  crown->x = -text->contentWidth() / 2 - ICON_GAP;
  text->x = crown->contentWidth() / 2 + ICON_GAP;
  line.insert(crown);
  line.insert(text);
}

void addCheck(Group& line, bool isMet) {
  // Measured before the mark is inserted, or it would count as part of the words. The bounds are
  // in content coordinates, so the point is converted to those of the line.
  const Bounds words = line.contentBounds();
  const Point start = line.contentToLocal({words.xMin, words.centre().y});

  const auto check = line.insert(sprites::newSprite(menu_SS, isMet ? "icon_yes" : "icon_no"));
  check->setScale(CHECK_SCALE);
  check->fillColor = isMet ? WHITE : MISSED;
  check->anchorX = 1;
  check->setPosition(start - Point{CHECK_GAP, 0});
}

}  // namespace

LevelGoals::LevelGoals()
    : targetGroup_(insert(display::newGroup())), objectiveGroup_(insert(display::newGroup())) {
  objectiveGroup_->y = OBJECTIVE_TOP;
}

void LevelGoals::showNextTarget() {
  updateObjectives();
  support::removeChildrens(targetGroup_);

  // stars is what the level's kept result holds, so once they are all won this passes STAR_COUNT
  // and the line asks for a better high score instead.
  const int nextStar = levelValues[gameValues.levelSelected].stars + 1;
  if (nextStar <= STAR_COUNT) {
    fillWithStarTarget(*targetGroup_, nextStar);
  } else {
    targetGroup_->insert(newTargetText(getTranslation("target_score_beat_highscore")));
  }
}

void LevelGoals::showVerdict() {
  updateObjectives();
  support::removeChildrens(targetGroup_);
  targetGroup_->insert(
      newTargetText(formatText(getTranslation("target_score_at_least"), {passMark()})));

  // The marks come last, since addCheck() measures the texts. The objectives share a single mark,
  // which asks for all of them to be completed.
  addCheck(*targetGroup_, gameValues.score >= passMark());
  addCheck(*objectiveGroup_, gameSupport::allObjectivesCompleted());
}

void LevelGoals::updateObjectives() {
  support::removeChildrens(objectiveGroup_);
  for (Objective& objective : gameObjectives) {
    // Goes by the order of the enum: Idle and whatever ranks below it get no sentence.
    if (objective.state <= ObjectiveState::Idle) continue;

    const Color color = objective.isMet() ? objectiveClass::getObjectiveColor() : WHITE;
    const auto sentence = objectiveClass::getObjectiveParsedString(objective, color);
    const double width = sentence->contentWidth();
    // Shrinks in both directions, so a sentence 265 wide is drawn at 0.8 of its size. The width
    // already includes the present scale, hence the factor xScale.
    if (width > LINE_WIDTH) sentence->setScale(sentence->xScale * LINE_WIDTH / width);
    objectiveGroup_->insert(sentence);
  }
}
