/*
 * Puts a black hole sprite and its particle effect into one group, and turns that group by a fixed
 * angle per call.
 */
#include "screens/map/spinning_black_hole.h"

#include "sprites/sprite_definitions.h"

namespace {

constexpr double HOLE_SCALE = 2.5;
constexpr double DEGREES_PER_FRAME = 2;

}  // namespace

SpinningBlackHole::SpinningBlackHole() {
  hole = insert(sprites::newSprite(bonuses_SS, "black_hole"));
  hole->setScale(HOLE_SCALE);
  fxGroup = insert(planetClass::createBlackholeFxGroup(*hole));
}

void SpinningBlackHole::turn() {
  rotation += DEGREES_PER_FRAME;
  // A child inherits its parent's rotation, so the same angle is taken off again.
  fxGroup->rotation -= DEGREES_PER_FRAME;
}
