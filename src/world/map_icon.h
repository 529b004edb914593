// Planets and black holes as the menus show them.
#pragma once

#include <array>

#include "platform/display/shapes.h"
#include "platform/particles/particle_emitter.h"

// A small turning planet that stands for a story level.
class MapIcon : public Group {
 public:
  static constexpr double radius = 50;

  Ref<Shape> glow;
  Ref<Sprite> planet;
  Ref<GroupOf<Shape>> fxGroup;  // The shimmer of a water planet; otherwise empty.
  Ref<Sprite> object;           // The sector's object; null when the icon was made without one.
  double rot_speed = 0;
};

// The two particle emitters that swirl around a black hole. They are stopped at first.
class BlackholeFx : public Group {
 public:
  BlackholeFx();

  void start();
  void pause();
  void stop();

 private:
  std::array<Ref<ParticleEmitter>, 2> emitters_;
};

namespace planetClass {

Ref<MapIcon> createMapIcon(int level, bool withObject);
void refreshMapIcon(MapIcon& icon, int level);
// One frame.
void updateMapIcon(MapIcon& icon);
void resetMapIconGlow(MapIcon& icon);

// Darkens and enlarges the sprite in the colour of the selected level's sector. The caller places
// the emitters.
Ref<BlackholeFx> createBlackholeFxGroup(Sprite& sprite);

}  // namespace planetClass
