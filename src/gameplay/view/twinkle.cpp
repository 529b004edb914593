/*
 * Makes twinkles that restart themselves through their end listener, each time with a new place,
 * pace and colour.
 */
#include "gameplay/twinkle.h"

#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "state/game_values.h"
#include "state/records.h"

namespace {

// Each is a least value and the spread above it.
constexpr double TWINKLE_SIZE = 0.7;
constexpr double TWINKLE_SIZE_SPREAD = 0.5;
constexpr double TWINKLE_PACE = 0.8;
constexpr double TWINKLE_PACE_SPREAD = 1.2;

void onTwinkleEnded(Sprite& twinkle) {
  const double x = rng::between(1, CONTENT_WIDTH);
  const double y = rng::between(1, CONTENT_HEIGHT);
  // The point is drawn in screen coordinates and converted, because the parent may be moved,
  // turned or scaled. The twinkle needs a parent by the time its animation ends.
  twinkle.setPosition(twinkle.parent()->contentToLocal({x, y}));
  twinkle.timeScale = TWINKLE_PACE + TWINKLE_PACE_SPREAD * rng::uniform();
  twinkle.fillColor = gameValues.objective_color.value_or(WHITE);
  twinkle.play();
}

}  // namespace

Ref<Sprite> newTwinkle(double scale) {
  Ref<Sprite> twinkle = sprites::newSprite(effects_SS, "starry");
  twinkle->blendMode = BlendMode::Add;
  // A scale of 0.55 gives sizes from 0.385 to 0.66.
  twinkle->setScale(scale * (TWINKLE_SIZE + TWINKLE_SIZE_SPREAD * rng::uniform()));
  twinkle->setEndListener(onTwinkleEnded);
  return twinkle;
}
