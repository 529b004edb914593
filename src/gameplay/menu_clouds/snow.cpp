/*
 * Moves a fixed set of falling sparkles from one frame listener. showSnow() seeds those that are
 * not alive and starts listening; each frame then updates the living ones. hideSnow() only marks
 * them, so they fade out over the next frames, and the listener is cancelled in the first frame
 * that finds none alive. A sparkle's visibility is also its sign of life.
 */
#include "gameplay/menu_clouds/snow.h"

#include <cmath>

#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"

namespace {

constexpr int SPARKLE_COUNT = 15;
constexpr double SIDE_MARGIN = 10;
constexpr double HIGHEST_SEED_Y = -500;
constexpr double RESPAWN_Y = -10;

// All per frame; the paces are radians.
constexpr double SWAY_PACE = 0.05;
constexpr double FALL_SPEED = 1.4;
constexpr double GUST_SPEED = 0.6;
constexpr double GUST_PACE = 0.02;
constexpr double FADE_STEP = 0.05;

constexpr double DIMMING_PER_SCALE = 0.1;

}  // namespace

Sparkle::Sparkle() : Sprite(effects_SS, "take_bonus_effect") {
  blendMode = BlendMode::Add;
  isVisible = false;
}

void Sparkle::seed() {
  setScale(0.7 + rng::uniform());
  startFalling(rng::between(HIGHEST_SEED_Y, 0));
  rotation = rng::between(0, 360);
  maxLife_ = rng::between(1, 350);
  phase_ = rng::between(1, 360);
  amplitude_ = 0.4 + 0.4 * rng::uniform();
  life_ = rng::between(1, 150);
  rotationSpeed_ = rng::uniform() - 0.5;
  isStopping_ = false;
  isVisible = true;
}

void Sparkle::startFalling(double fromY) {
  x = rng::between(SIDE_MARGIN, CONTENT_WIDTH - SIDE_MARGIN);
  y = fromY;
  // Larger sparkles are fainter: a scale of 1.2 starts at an opacity of 0.88.
  alpha = 1 - DIMMING_PER_SCALE * xScale;
}

void Sparkle::update() {
  // The gust is weaker than the fall, so the step down stays between 0.8 and 2 and a sparkle never
  // rises.
  translate({amplitude_ * std::sin(phase_ + life_ * SWAY_PACE),
             FALL_SPEED + GUST_SPEED * std::sin(phase_ + life_ * GUST_PACE)});
  rotation += rotationSpeed_;
  if (++life_ <= maxLife_ && !isStopping_) return;

  // One step a frame: from 0.88, seventeen steps leave 0.03, and the next frame hides the sparkle
  // or sends it back to the top.
  if (alpha >= FADE_STEP) {
    alpha -= FADE_STEP;
  } else if (isStopping_) {
    isVisible = false;
  } else {
    startFalling(RESPAWN_Y);
    maxLife_ = rng::between(100, 275);
    life_ = 0;
  }
}

Snow::Snow() {
  while (numChildren() < SPARKLE_COUNT) insert(makeRef<Sparkle>());
}

void Snow::showSnow() {
  forEach([](Sparkle& sparkle) {
    if (!sparkle.isAlive()) sparkle.seed();
  });
  frame_ = events::onFrame([this] { updateSnow(); });
}

void Snow::hideSnow() {
  forEach([](Sparkle& sparkle) { sparkle.stop(); });
}

void Snow::updateSnow() {
  bool isAnyAlive = false;
  forEach([&](Sparkle& sparkle) {
    if (!sparkle.isAlive()) return;
    sparkle.update();
    isAnyAlive = true;
  });
  if (!isAnyAlive) frame_.cancel();
}
