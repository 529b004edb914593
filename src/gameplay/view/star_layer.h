#pragma once

#include <array>

#include "platform/display/shapes.h"

// An endless field of stars: four tiles that leapfrog each other, and a few twinkles over them.
class StarLayer : public Group {
 public:
  struct Look {
    Color tint = WHITE;
    BlendMode blendMode = BlendMode::Normal;
    double twinkleScale = 1;
    bool isMirrored = false;
  };

  // The tile under the middle of the screen, its neighbour across, the one down, and the diagonal.
  std::array<Ref<Image>, 4> tiles;
  Ref<GroupOf<Sprite>> twinkles;

  explicit StarLayer(const Look& look);

  // Puts the three neighbours on the side that the middle of the screen has moved to.
  void retile();
};
