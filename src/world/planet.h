// Planets, suns and black holes: how they are made, shown, sent away and removed.
#pragma once

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/display/shapes.h"
#include "state/saved_run.h"

// The halo behind a planet. It turns at a pace of its own.
class PlanetGlow : public Sprite {
 public:
  using Sprite::Sprite;

  double rot_speed = 0;
};

// A planet is the picture on screen and its game state in one. What belongs to it but is drawn in
// another layer (glow, effects, objects) comes and goes with it.
class Planet : public Sprite, public PlanetFields {
 public:
  using Sprite::Sprite;

  int planet_id = 0;  // Always its index in `planetGroup`.
  double mass = 0;
  Ref<PlanetGlow> glow;
  Ref<Group> fxGroup;
  Ref<Group> planetObjectGroup;

  // What the behaviours and skins animate inside `fxGroup`; null on planets of other kinds.
  Ref<Sprite> digit;  // Force-out: the countdown, and the piston that throws the character off.
  Ref<Shape> piston;
  Ref<Shape> warningLight;  // Unbalanced.
  Ref<Shape> dawnGlow;      // Sunrise: the glow that always pulses, and the light for a visitor.
  Ref<Shape> dawnLight;
  Ref<GroupOf<Shape>> skinLayers;  // Water and sun: the effect group itself.
  double delta = 0;                // Invisible: the phase of its blinking.

  // Inside `planetObjectGroup`: the object, and the flag or lit lamp that a landing brings out.
  Ref<Sprite> objectSprite;
  Ref<Sprite> usedObjectSprite;

  Point restingCentre() const { return {originalX, originalY}; }
  // Where a moving planet is at that reading of `gameValues.approximateTimer`.
  Point driftedCentre(double time) const;
  // A sun or a black hole between two planets. Nobody lands on one.
  bool isGravitron() const { return gravSide.has_value(); }

  // The scale at which its picture has its radius.
  double restingScale() const;

  // One frame of its behaviour.
  void update();
};

inline Global<GroupOf<PlanetGlow>> glowGroup;
inline Global<GroupOf<Planet>> planetGroup;  // In the order of play.

// Visits the planets that a jump from `start` can meet: that one, any in between, and its target.
template <class Visitor>
void forEachPlanetOfJump(const Planet& start, Visitor visit) {
  const int last = std::min(start.planet_id_next, planetGroup->numChildren());
  for (int id = start.planet_id; id <= last; ++id) visit(*planetGroup->at(id));
}

// Bonuses laid in a circle around a planet.
struct BonusRing {
  int bonusCount = 0;
  BonusKind bonusKind = BonusKind::Star;
  bool isForced = false;  // Its stars never turn into diamonds.
};

struct PlanetParams {
  Point centre;
  double radius = 0;
  double rot_speed = 0;  // Degrees per frame, before the time scale.
  Behaviour behaviour = Behaviour::Normal;
  PlanetSkin skin = PlanetSkin::Grass;
  std::optional<PlanetObject> object;
  bool moving = false;
  std::optional<double> gravSide;
  std::optional<BonusRing> ring;
};

namespace planetClass {

// Appends a hidden planet to `planetGroup`.
Ref<Planet> create(PlanetParams params);

// Fades the planet and its bonuses in.
void show(Planet& planet);
// Puts the planet back where and as it was made.
void reset(Planet& planet, bool visible);
// Sends a passed planet away. True when that broke off its ring of bonuses.
bool hide(Planet& planet);
// Removes the planet and renumbers everything that refers to a later one.
void destroy(Planet& planet);

// Re-arms the countdown of a force-out planet that the character is about to leave.
void resetPlanetOfJump();
// The landing sound of the planet that the character stands on.
audio::Sound getPlanetSoundFx();

// The pictures of a flag being planted and of a lamp being lit. Both change the planet's `object`.
void seedFlag(Planet& planet);
void lightLamp(Planet& planet);

void savePlanetsTable();
// Rebuilds the planets of `planetSaveTable`, once the character has been restored.
void restorePlanetsTable();

}  // namespace planetClass
