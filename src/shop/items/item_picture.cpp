/*
 * Builds the picture for a row by testing its fields in a fixed order, where the first match wins:
 * an image file, a head, an animation, two overlaid frames, a heap of diamonds, the gem emblem
 * and, failing those, a single frame. The heap and the emblem spread their sprites around a ring,
 * and random frames, speeds and angles keep them from moving in step. The sprite sheets must be
 * loaded before any of this runs.
 */
#include "shop/items/item_picture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/display/display.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"

namespace megastore {
namespace {

constexpr double COSTUME_SIZE = 52;
constexpr double ACCESSORY_SIZE = 42;
constexpr double ANIMATION_SCALE = 1.2;

constexpr double UNDERLAY_SCALE = 0.75;
constexpr double UNDERLAY_Y = -0.22 * BACKDROP_RADIUS;
constexpr double OVERLAY_SCALE = 0.85;
constexpr double OVERLAY_Y = 0.13 * BACKDROP_RADIUS;

// From this many on, diamonds lie at any angle; beyond the next they no longer fit on one ring.
constexpr int JUMBLED_DIAMONDS = 4;
constexpr int FULL_RING = 15;
constexpr int DIAMOND_FRAMES = 30;

constexpr int RING_GEMS = 7;
constexpr double GEM_RING_RADIUS = 18;
constexpr double RING_GEM_SCALE = 1.2;
constexpr double CENTRE_GEM_SCALE = 1.3;
constexpr int SHIMMER_START_FRAMES = 10;
constexpr Point EMBLEM_OFFSET{-1, -1};

// Callers count from 1 to `count`; the last index makes a full turn, so four sprites stand at 90,
// 180, 270 and 360 degrees without overlap.
Point onRing(int index, int count, double radius) {
  const double angle = 2 * std::numbers::pi * index / count;
  return Point{std::cos(angle), std::sin(angle)} * radius;
}

void addFrame(Group& picture, std::string_view frame, double scale, Point position = {}) {
  const auto sprite = picture.insert(sprites::newSprite(sheetOfIcon(frame), frame));
  sprite->setScale(scale);
  sprite->setPosition(position);
}

double heapRadius(int index, int count) {
  // A lone diamond on a ring would sit off centre.
  if (count == 1) return 0;
  if (count <= 3) return 15;
  if (count <= 6) return 18;
  if (count <= FULL_RING) return 20;
  // Beyond 15 the even indexes form an outer ring and the odd ones scatter inside it, filling the
  // middle.
  return index % 2 == 0 ? 21 : rng::between(6, 13);
}

// Copies the diamond's scale and position, so both must be set before this is called.
void addSparkle(Group& picture, const Node& diamond) {
  const auto sparkle =
      picture.insert(sprites::newEffect("starbit_effect", diamond.xScale, diamond.position()));
  const Color star = rng::pick(gameParams.starColors);
  // Halfway to white: a channel of 0.4 becomes 0.7.
  sparkle->fillColor = {std::midpoint(star.r, 1.0), std::midpoint(star.g, 1.0),
                        std::midpoint(star.b, 1.0)};
  sparkle->setFrame(rng::between(1, sparkle->numFrames()));
  sparkle->timeScale = 0.4 + 0.8 * rng::uniform();
}

void addDiamondHeap(Group& picture, std::string_view sequence, int count) {
  for (int index = 1; index <= count; ++index) {
    const auto diamond = picture.insert(sprites::newAnimation(bonuses_SS, sequence));
    diamond->setFrame(rng::between(1, DIAMOND_FRAMES));
    diamond->timeScale = 0.8 + 1.2 * rng::uniform();
    diamond->setPosition(onRing(index, count, heapRadius(index, count)));
    // One or two diamonds are drawn at 1.5, four at 1 and ten at 0.7, shrinking as the ring fills
    // up. Heaps over 15 return to 1, as they also use the space inside the ring.
    diamond->setScale(count > FULL_RING ? 1 : std::min(0.5 + 2.0 / count, 1.5));
    if (count >= JUMBLED_DIAMONDS) diamond->rotation = 360 * rng::uniform();
    addSparkle(picture, *diamond);
  }
}

Ref<Group> createSkipObjectiveIcon() {
  auto emblem = display::newGroup();
  for (int gem = 1; gem <= RING_GEMS; ++gem) {
    // The ring takes the frames gem1 to gem7 and the centre gem8, so the ring's count is tied to
    // the frame names.
    addFrame(*emblem, "gem" + std::to_string(gem), RING_GEM_SCALE,
             onRing(gem, RING_GEMS, GEM_RING_RADIUS));
  }
  addFrame(*emblem, "gem8", CENTRE_GEM_SCALE);
  emblem->insert(sprites::newEffect("diamond_boubler_effect"))
      ->setFrame(rng::between(1, SHIMMER_START_FRAMES));
  return emblem;
}

}  // namespace

Ref<SpriteSheet> sheetOfIcon(std::string_view frame) {
  // The menu sheet is returned without a check, even for a frame that it lacks too.
  return items_SS->getFrameIndex(frame) ? items_SS : menu_SS;
}

Ref<Group> newItemPicture(const Product& row) {
  auto picture = display::newGroup();
  // Costumes and accessories have a file; a head has none and falls through to the next branch,
  // which draws its frame.
  if (const auto file = row.iconFile()) {
    const double size = row.skin ? COSTUME_SIZE : ACCESSORY_SIZE;
    picture->insert(display::newImageRect(*file, size, size));
  } else if (row.isCharacter()) {
    picture->insert(sprites::newSprite(heads_SS, row.attachmentFrame()));
  } else if (row.iconSpriteSheet) {
    picture->insert(sprites::newAnimation(sprites::findSheet(*row.iconSpriteSheet), row.icon))
        ->setScale(ANIMATION_SCALE);
  } else if (row.iconOverlay) {
    addFrame(*picture, row.icon, UNDERLAY_SCALE, {0, UNDERLAY_Y});
    addFrame(*picture, *row.iconOverlay, OVERLAY_SCALE, {0, OVERLAY_Y});
  } else if (row.iconDiamonds) {
    addDiamondHeap(*picture, row.icon, *row.iconDiamonds);
  } else if (row.icon == SKIP_OBJECTIVE_ICON) {
    picture->insert(createSkipObjectiveIcon())->setPosition(EMBLEM_OFFSET);
  } else {
    addFrame(*picture, row.icon, 1);
  }
  // The mode goes to a single child, so in a picture of several parts the others keep their own. A
  // child that is not a `Shape` casts to null and is skipped.
  if (const auto shape = refCast<Shape>(picture->child(1))) shape->blendMode = row.iconBlendMode;
  return picture;
}

}  // namespace megastore
