// How planets look: the skins and the objects, shared by the planets in play and the map's icons.
#pragma once

#include <optional>
#include <string_view>

#include "core/global_settings.h"
#include "world/planet.h"

namespace planetClass {

inline constexpr double GLOW_SCALE = 1.2;  // Of the planet's own.

struct SkinType {
  std::string_view sequence;
  std::optional<Color> glowColor;
  double phy_radius;  // The planet's radius in the picture.
  audio::Sound Sounds::*landSound;
};

const SkinType& skinType(PlanetSkin skin);

// An added picture from the planets sheet.
Ref<Shape> newLight(std::string_view frame);

// The layers that move over a water planet and around a sun, and one frame of each.
void addWaterShimmer(GroupOf<Shape>& layers);
void updateSkin_water(const GroupOf<Shape>& layers, double rotation, double rot_speed);
void addSunGlows(GroupOf<Shape>& layers);
void updateSkin_sun(const GroupOf<Shape>& layers, double rot_speed);

// Makes the sprite a sector's object, standing at that placement angle on a planet of that radius
// whose picture has that scale.
void dressAsSectorObject(Sprite& sprite, PlanetObject object, double radius, double scale,
                         double angle);

// Builds the planet's object group, with every sprite still transparent.
void addObjects(Planet& planet);
void fadeObjectsIn(Planet& planet);

// Gives a special planet its starting values and the parts that its behaviour animates.
void setUpBehaviour(Planet& planet);
// A transparent effect group that lies on the planet, in the given layer.
Ref<GroupOf<Shape>> addFxGroup(Planet& planet, Group& layer);
// Makes a force-out planet show the digit that its countdown has reached.
void showCountdownDigit(Planet& planet);

}  // namespace planetClass
