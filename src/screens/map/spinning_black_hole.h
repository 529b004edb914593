#pragma once

#include "world/black_hole_fx.h"

// The emblem of the endless mode, on the map and on its panel. The hole turns; the particles that
// fall into it do not turn with it.
class SpinningBlackHole : public Group {
 public:
  Ref<Sprite> hole;
  Ref<BlackholeFx> fxGroup;

  SpinningBlackHole();

  // One frame.
  void turn();
};
