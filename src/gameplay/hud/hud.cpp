// Building the HUD, and counting the score and the diamonds up.

#include "gameplay/hud.h"

#include <cmath>

#include "core/global_settings.h"
#include "core/text/localization.h"
#include "gameplay/hud/hud_internal.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/hud/progress_bar.h"
#include "shop/megastore.h"
#include "world/scene.h"

namespace gameSupport {
namespace {

constexpr double SCORE_X_BESIDE_CLOCK = hudMarginX + 35;
constexpr double SCORE_X_ALONE = hudMarginX - 5;
// Each step counts this part of what is pending, so that even a large gain lands within a second.
constexpr double COUNT_UP_PARTS = 10;

struct State {
  Ref<GlyphString> score;
};
constinit ModuleState<State> self;

void countUp(double& shown, double& pending) {
  // Rounding up keeps the last points from getting stuck: 95 pending counts 10 and leaves 85, and
  // from 10 down each step is 1. With nothing pending the step is 0.
  const double step = std::ceil(pending / COUNT_UP_PARTS);
  pending -= step;
  shown += step;
}

}  // namespace

void createHUD() {
  hudGroup->alpha = 0;
  self->score = hudGroup->status->insert(bmf::newString(font_numbers, ""));
  self->score->setAnchor(0, 0.5);
  self->score->setScale(fontScaleScore);
  // Writes to the text made above, so it can't come earlier.
  createScore();
  createMagnetSavingIcons();
  createEmptiness();
  createTimer();
}

void resetHUD() { resetTimerVisual(); }

void createScore() {
  self->score->setText(numberText(gameValues.score));
  // The anchor is the text's left edge, so longer numbers grow to the right, from 45 beside the
  // clock or from 5 without it.
  self->score->setPosition({isStoryMode() ? SCORE_X_BESIDE_CLOCK : SCORE_X_ALONE, hudRowY});
}

void updateScore(bool force) {
  if (gameValues.scoreToAdd <= 0 && !force) return;
  countUp(gameValues.score, gameValues.scoreToAdd);
  createScore();
  if (!isStoryMode()) return;
  G_progressBar->update();
  G_objectiveState->update();
}

void updateDiamondsScore() {
  if (gameValues.diamondsToAdd == 0) return;
  countUp(gameValues.diamonds, gameValues.diamondsToAdd);
  megastore::updateMegastoreDiamondsCount();
}

// The gain counts as taken at once, but it reaches the balance only as updateDiamondsScore works
// off the pending part.
void addDiamondsScore(double count) {
  gameValues.diamondsToAdd += count;
  gameValues.diamondsTaken += count;
}

// Bypasses the pending part and leaves diamondsTaken as it is.
void addDiamondsScoreImmediately(double count) { gameValues.diamonds += count; }

}  // namespace gameSupport
