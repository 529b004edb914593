#include "screens/panels/level_panel.h"

#include <algorithm>

#include "core/support/animation.h"
#include "core/text/localization.h"
#include "gameplay/objective_texts.h"
#include "gameplay/sound.h"
#include "platform/host/host.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace {

constexpr double PAUSE_BOX_Y = -44;
// A letter may reach a little past its place, so the two halves of the title are kept apart.
constexpr double TITLE_GAP = 0.5;
constexpr double STARS_Y = 62;
constexpr double PLANET_Y = 114;
constexpr double PLANET_SCALE = 1.2;
constexpr double STRIP_Y = 204;
constexpr double STRIP_WIDTH = 258;
constexpr double STRIP_HEIGHT = 76;
constexpr double HEADING_Y = 180;
constexpr double GOALS_Y = 203;
constexpr double SCORE_LABEL_Y = 189;
constexpr double SCORE_Y = 216;
constexpr double BAR_Y = 256;  // Where the buttons will take its place.
constexpr double BAR_SCALE = 1.25;

struct DimCrown {
  double x;
  double scale;
};

// Outermost first, so that each lies over its outer neighbour.
constexpr std::array<DimCrown, 5> DIM_CROWNS{
    {{-92, 0.75}, {92, 0.75}, {-50, 0.95}, {50, 0.95}, {0, 1.15}}};
constexpr Color DIM_CROWN_TINT{0.5, 0.45, 0.8};
constexpr double FAILED_PLANET_ALPHA = 0.3;  // The verdict is written across it.

constexpr double COUNT_TIME_PER_STAR = 1000;
constexpr double STAR_BONUS_DELAY = 300;
// The buttons wait until the last star's diamonds have landed. With no new star, a little less.
constexpr double STAR_CELEBRATION_TIME = 3000;
constexpr double NO_STAR_HEAD_START = 500;
constexpr double SHORTEST_WAIT = 10;

const LevelResult& bestResult() { return levelValues[gameValues.levelSelected]; }

}  // namespace

// --- Building ---

LevelPanel::LevelPanel() {
  addPlanet();
  objectivesText_ = addLabel(*mainGroup_, HEADING_Y,
                             {.textId = "objective_title_text", .scale = fontScaleMedium});
  goals_ = mainGroup_->insert(makeRef<LevelGoals>());
  goals_->y = GOALS_Y;
  addFailureBanner();
  addScoreCounter();

  addButtonRows();
  nextRow_ = addRow();
  addButton(*nextRow_,
            {.name = "next",
             .text = getTranslation("level_next"),
             .icon = "icon_map",
             .color = ButtonColor::Green},
            mapCallback);

  levelText_ = addTitle({.scale = fontScaleMedium});
  levelText_->anchorX = 0;
  sectorText_ = addTitle({.scale = fontScaleMedium});
  sectorText_->anchorX = 1;
  stars_ = groupFront_->insert(makeRef<StarRow>());
  stars_->y = STARS_Y;
}

// The planet rises from behind the dark strip that the texts stand on.
void LevelPanel::addPlanet() {
  const auto planetGroup = addGroup(*mainGroup_, {0, PLANET_Y});
  planetGroup->setScale(PLANET_SCALE);
  planet_ = planetGroup->insert(planetClass::createMapIcon(gameValues.levelUnlocked, true));

  const auto strip = mainGroup_->insert(
      support::newImageRectFromSprite(menu_SS, "line_background2x", STRIP_WIDTH, STRIP_HEIGHT));
  strip->fillColor = Color::grey(0, 0.5);
  strip->y = STRIP_Y;
}

void LevelPanel::addFailureBanner() {
  failureGroup_ = addGroup(*mainGroup_, {0, PLANET_Y});
  for (const auto [x, scale] : DIM_CROWNS) {
    const auto crown = failureGroup_->insert(support::newImageRectFromSprite(menu_SS, "crown_off"));
    crown->x = x;
    crown->setScale(scale);
    crown->fillColor = DIM_CROWN_TINT;
  }
  addLabel(*failureGroup_, 0, {.textId = "game_over", .scale = fontScaleBig});
}

void LevelPanel::addScoreCounter() {
  resultGroup_ = addGroup(*mainGroup_);
  addLabel(*resultGroup_, SCORE_LABEL_Y, {.textId = "result_your_score", .scale = fontScaleNormal});
  resultScoreText_ = addScoreText(*resultGroup_, SCORE_Y);

  const auto barHolder = addGroup(*resultGroup_, {0, BAR_Y});
  barHolder->setScale(BAR_SCALE);
  resultStarsBar_ = makeRef<ProgressBar>();
  resultStarsBar_->setPosition(0, 0);  // It measures itself, so this comes before it is scaled.
  barHolder->insert(resultStarsBar_->group);
}

// --- The views ---

void LevelPanel::show() {
  fill(bestResult().stars);
  goals_->showNextTarget();

  if (isInMenu(MenuStatus::MapMenu)) {
    enterMap(bestResult().score);
  } else {
    stars_->alpha = 0;
    support::animate(stars_, {.alpha = 1, .time = FADE_TIME, .easing = easing::inOutQuad});
    enterPause(PAUSE_BOX_Y);
  }
}

void LevelPanel::showFailure() {
  fill(bestResult().stars);
  goals_->showVerdict();
  setShown(stars_, false);
  setShown(failureGroup_, true);
  planet_->alpha = FAILED_PLANET_ALPHA;
  enterResults();
  finishResult(mapRetryRow_);
}

void LevelPanel::showSuccess(int prevStars) {
  fill(prevStars);
  goals_->showNextTarget();
  setShown(objectivesText_, false);
  support::animateThenHide(goals_, {.alpha = 0, .time = FADE_TIME, .easing = easing::inOutQuad});
  setShown(resultGroup_, true);
  resultStarsBar_->reset();
  resultStarsBar_->showSimple();
  enterResults();

  lastStarTime_ = host::now() - NO_STAR_HEAD_START;
  countScore(resultScoreText_, (bestResult().stars - prevStars) * COUNT_TIME_PER_STAR,
             {.onStart =
                  [this] {
                    isCounting_ = true;
                    gameSupport::playCounterSound();
                  },
              .onUpdate = [this](double score) { awardStars(resultStarsBar_->update(score)); },
              .onComplete = [this] { finishCounting(); }});
}

// Sets up what the views have in common.
void LevelPanel::fill(int starsLit) {
  stopCounting();
  planetClass::refreshMapIcon(*planet_, gameValues.levelSelected);
  planet_->alpha = 1;
  updateTitle();
  starsLit_ = starsLit;
  stars_->setLit(starsLit);

  setShown(stars_, true);
  setShown(objectivesText_, true);
  setShown(goals_, true);
  setShown(resultGroup_, false);
  setShown(failureGroup_, false);
}

// The two texts are centred together, with the blanks that close the first between them. A glyph
// font gives closing blanks no width, so the line is also measured in one piece.
void LevelPanel::updateTitle() {
  const std::string level =
      formatText("%s %s -  ", {getTranslation("objective_level"), objectiveClass::getMission()});
  const std::string sector = levelParams.getLevelName();
  const auto widthOf = [](GlyphString& text) { return text.width() * text.xScale; };
  levelText_->setText(level + sector);
  const double inOnePiece = widthOf(*levelText_);

  levelText_->setText(level);
  sectorText_->setText(sector);
  const double sideBySide = widthOf(*levelText_) + TITLE_GAP + widthOf(*sectorText_);
  sectorText_->x = std::max(inOnePiece, sideBySide) / 2;
  levelText_->x = -sectorText_->x;
}

void LevelPanel::enterFrame() { planetClass::updateMapIcon(*planet_); }

void LevelPanel::onHide() { stopCounting(); }

// --- Counting a success up ---

// One step of the counter may pass several stars.
void LevelPanel::awardStars(int highestReached) {
  while (starsLit_ < highestReached) {
    const int star = ++starsLit_;
    lastStarTime_ = host::now();
    stars_->unlockStar(star);
    timer::performWithDelay(STAR_BONUS_DELAY, [this, star] {
      if (starBonusCallback) starBonusCallback(star);
    });
  }
}

void LevelPanel::finishCounting() {
  stopCounting();
  const double wait = STAR_CELEBRATION_TIME - (host::now() - lastStarTime_);
  buttonsTimer_ = timer::performWithDelay(wait < 0 ? SHORTEST_WAIT : wait, [this] {
    resultStarsBar_->hideSimple();
    finishResult(gameValues.levelUnlocked > gameValues.level ? nextRow_ : mapRetryRow_);
  });
}

void LevelPanel::stopCounting() {
  if (std::exchange(isCounting_, false)) gameSupport::stopCounterSound();
  timer::cancel(buttonsTimer_);
}
