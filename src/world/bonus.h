// Collectibles: star bits, diamonds, plasma, and the parts of the magnet and the saving star.
#pragma once

#include <vector>

#include "world/planet.h"

// A collectible that circles a planet, or lies on the jump path that leads to it.
class Bonus : public Sprite, public BonusFields {
 public:
  using Sprite::Sprite;

  Ref<Sprite> bonusEffect;   // Its sparkle or glow, in the effects layer.
  Color burstColor = WHITE;  // Of the flash that it leaves when taken.

  bool isPart() const { return bonusKind == BonusKind::Saving || bonusKind == BonusKind::Magnet; }
  // Neither taken nor lost.
  bool isInWorld() const { return state > BonusState::Taken; }
};

inline Global<GroupOf<Bonus>> bonusGroup;

namespace bonusClass {

// Adds a hidden bonus of exactly that kind, which belongs to the planet.
Ref<Bonus> createBonus(const Planet& planet, Point position, BonusKind kind);
void createPlanetBonus(Planet& planet, const BonusRing& ring);
void createPathBonus(const Planet& from, Planet& target, const std::vector<Point>& path);

// How far from its planet's centre the bonus circles.
double ringRadius(const Planet& planet, const Bonus& bonus);

// A kind for a ring, from the level's or the endless mode's list.
BonusKind randomBonus();
Color randomStarColor();
void playStarbitSound();

// Fades the planet's hidden bonuses in: its ring at once, the stars of its path one by one.
void showBonusesOf(const Planet& planet);
// Every part of the set takes the look of the piece that is now missing.
void refreshParts(BonusKind set);

// One frame of its motion.
void update(Bonus& bonus);
// The character has touched it.
void takeBonus(Bonus& bonus);
// It is lost, perhaps into a black hole.
void hideBonus(Bonus& bonus, const Planet* blackHole = nullptr);
// Removes it. A part that was never taken no longer counts as lying in the world.
void destroy(Bonus& bonus);
// Removes that planet's bonuses, and renumbers those of later planets.
void planetDestroyed(int planetId);

void saveBonusTable();
void restoreBonusTable();

}  // namespace bonusClass
