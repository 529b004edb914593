/*
 * Lays four star tiles in a square and moves them so that they stay around the middle of the
 * screen. The order of the tiles array carries their roles, so retile() swaps entries as well as
 * moving images.
 */
#include "gameplay/view/star_layer.h"

#include <cmath>

#include "gameplay/twinkle.h"
#include "platform/display/display.h"
#include "platform/host/random.h"

namespace {

constexpr double TILE_SIZE = 1024;
constexpr int TWINKLE_COUNT = 10;

}  // namespace

StarLayer::StarLayer(const Look& look) {
  const double direction = look.isMirrored ? -1 : 1;
  // The negative scale of a mirrored layer flips its offsets, so the tile positions are negated
  // too: -1024 scaled by -1 lands at +1024.
  setScale(direction);

  constexpr std::array<Point, 4> CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    tiles[i] = insert(display::newImageRect("images/background/bg.jpg", TILE_SIZE, TILE_SIZE));
    tiles[i]->setPosition(CORNERS[i] * (TILE_SIZE * direction));
    tiles[i]->fillColor = look.tint;
    tiles[i]->blendMode = look.blendMode;
  }

  twinkles = insert(makeRef<GroupOf<Sprite>>());
  for (int i = 0; i < TWINKLE_COUNT; ++i) {
    twinkles->insert(newTwinkle(look.twinkleScale))->rotation = rng::between(1, 360);
  }
}

void StarLayer::retile() {
  auto& [home, across, down, diagonal] = tiles;
  const Point centre = home->contentToLocal(display::contentCentre());

  // With the centre at 600, down goes 1024 below home; as 600 exceeds 512, the two then swap
  // roles.
  const double stepY = centre.y > 0 ? TILE_SIZE : -TILE_SIZE;
  down->y = home->y + stepY;
  diagonal->y = across->y + stepY;
  if (std::abs(centre.y) > TILE_SIZE / 2) {
    std::swap(home, down);
    std::swap(across, diagonal);
  }

  const double stepX = centre.x > 0 ? TILE_SIZE : -TILE_SIZE;
  across->x = home->x + stepX;
  diagonal->x = down->x + stepX;
  if (std::abs(centre.x) > TILE_SIZE / 2) {
    std::swap(home, across);
    std::swap(down, diagonal);
  }
}
