// The character: its figure, its auras, and how it stands, jumps, flies and lands.
#pragma once

#include "platform/skeleton/skeleton.h"
#include "world/planet.h"

// An animated copy of the character: the one in play, the one on the menu, the one in the shop.
struct Figure {
  Ref<Skeleton> skeleton;
  Ref<AnimationState> animation;
};

class Player : public Group, public PlayerFields, public Figure {
 public:
  static constexpr double radius = 12.3;

  double jumpForce = 0;
  Ref<Sprite> magnetEffect;
  Ref<Sprite> savingstarEffect;
  Ref<Sprite> takeEffect;

  Point speed() const { return {speedX, speedY}; }
  void setSpeed(Point speed) { speedX = speed.x, speedY = speed.y; }
  // From the planet's centre to its own, when it stands there at that heading.
  static Point standingOffset(const Planet& planet, double heading);
  bool isStanding() const { return collisionStart > Motion::TouchedDown; }
  bool isFlying() const {
    return collisionStart == Motion::FreeFlight || collisionStart == Motion::Steered;
  }
  // The planet it stands on or, in flight, the one it jumped from.
  Planet& currentPlanet() const {
    return *planetGroup->at(isOnPlanet > 0 ? isOnPlanet : wasOnPlanet);
  }
};

inline Global<Player> player;

namespace playerClass {

// Builds the character on top of `worldGroup`. Comes before any other figure is made.
Ref<Player> init_Player();

Figure createSpineRepresentation(double scale);
void updateSpineAnimation(const Figure& figure, double seconds = 1.0 / 30);
// Plays one of the four idle jokes, then stands again.
void playRandomIdle(const Figure& figure);

// Fade each aura in or out, after `gameValues.magnet` or `gameValues.saving` has changed.
void setPlayerMagnetEffect();
void setPlayerSavingEffect();

enum class Restart { NewRun, Continue };
void restartPlayer(Restart reason);

void jump();
// Takes the flight over and leads it to that planet.
void steerTowards(int planetId);
// A step of flight with all its tests against the planets. True when the character touched down.
bool updatePlayer();
// A step of flight in a straight line.
void smallUpdatePlayer();
void updatePlayerOnPlanet();

void savePlayerValues();
void restorePlayerValues();

}  // namespace playerClass
