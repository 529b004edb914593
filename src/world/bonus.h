// Collectibles: star bits, diamonds, plasma, and the parts of the magnet and the saving star.
#pragma once

#include <vector>

#include "world/planet.h"

// A collectible that circles a planet, or lies on the jump path that leads to it.
class Bonus : public Sprite, public BonusFields {
 public:
  using Sprite::Sprite;

  Ref<Sprite> bonusEffect;  // Its sparkle or glow, in the effects layer.
};

inline Global<GroupOf<Bonus>> bonusGroup;

namespace bonusClass {

void createPlanetBonus(Planet& planet, const BonusRing& ring);
void createPathBonus(const Planet& from, Planet& target, const std::vector<Point>& path);

// A kind for a ring, from the level's or the endless mode's list.
BonusKind randomBonus();
Color randomStarColor();
void playStarbitSound();

// One frame of its motion.
void update(Bonus& bonus);
// The character has touched it.
void takeBonus(Bonus& bonus);
// It is lost, perhaps into a black hole.
void hideBonus(Bonus& bonus, const Planet* blackHole = nullptr);
// Removes it. A part that was never taken no longer counts as lying in the world.
void destroy(Bonus& bonus);

void saveBonusTable();
void restoreBonusTable();

}  // namespace bonusClass
