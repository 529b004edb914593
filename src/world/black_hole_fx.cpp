/*
 * Builds the swirl of a black hole from two particle emitters and restyles the planet's sprite to
 * match. The emitters are started, paused and stopped together, so they never run apart.
 */
#include "world/black_hole_fx.h"

#include "world/level_definitions.h"

namespace {

constexpr double INNER_SWIRL_SCALE = 0.25;
constexpr double OUTER_SWIRL_SCALE = 0.45;
constexpr double BLACK_HOLE_ALPHA = 0.95;
constexpr double BLACK_HOLE_TINT = 0.15;  // Of the sector's background colour.
constexpr double BLACK_HOLE_SCALE = 2;

}  // namespace

BlackholeFx::BlackholeFx()
    : emitters_{insert(makeRef<ParticleEmitter>("data/black_hole_add.json")),
                insert(makeRef<ParticleEmitter>("data/black_hole.json"))} {
  emitters_[0]->setScale(INNER_SWIRL_SCALE);
  emitters_[1]->setScale(OUTER_SWIRL_SCALE);
}

void BlackholeFx::start() {
  for (const auto& emitter : emitters_) emitter->start();
}

void BlackholeFx::pause() {
  for (const auto& emitter : emitters_) emitter->pause();
}

void BlackholeFx::stop() {
  for (const auto& emitter : emitters_) emitter->stop();
}

namespace planetClass {

Ref<BlackholeFx> createBlackholeFxGroup(Sprite& sprite) {
  const auto swirl = makeRef<BlackholeFx>();
  // Taken before the sprite is enlarged below. A sprite at scale 0.5 gives a swirl at 0.5 and ends
  // at 1 itself; with the steps swapped, the swirl would double too.
  swirl->setScale(sprite.xScale);
  sprite.alpha = BLACK_HOLE_ALPHA;
  sprite.fillColor = levelParams.getLevelBackgroundColor() * BLACK_HOLE_TINT;
  sprite.setScale(sprite.xScale * BLACK_HOLE_SCALE);
  return swirl;
}

}  // namespace planetClass
