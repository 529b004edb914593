/*
 * Builds the small turning planets that stand for levels. Creation stacks the glow, the planet, an
 * effect layer and, if wanted, an object as children of one scaled group, then hands over to the
 * refresh, which can also switch an existing icon to another level. The refresh draws the spin
 * that the per-frame update then adds to the rotation, so an icon has to be refreshed before it
 * turns.
 */
#include "world/map_icon.h"

#include <cmath>

#include "core/config.h"
#include "core/support/animation.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "world/level_definitions.h"
#include "world/planet_looks.h"

namespace {

constexpr double ICON_SPIN_SHARE = 0.5;  // Of the speed of level 1's planets.
constexpr double ICON_GLOW_EXPOSURE = 0.5;
constexpr double ICON_GLOW_COUNTER_SPIN = 0.666;

// Looks random, yet a level's icon turns the same way wherever it is shown: the direction is the
// parity of a late decimal of a number made from the level's.
int spinDirection(int level) {
  const double n = level;
  const double scrambled =
      std::sqrt(n) * (toRadians(3 * n) + 413423432) / (std::numbers::pi * std::cos(n)) / 91;
  // Picks the fifth decimal. fmod keeps the sign, so the digit runs from -9 to 9; odd negative
  // ones give -1 from % 2, which is why the test below is against 0.
  const int decimal = static_cast<int>(std::fmod(scrambled * 10000, 1) * 10);
  return decimal % 2 == 0 ? -1 : 1;
}

double drawSpin(int level) {
  const StepRanges& ranges = levelParams.levels[1].distanceZero;
  const double speed = std::lerp(ranges.speed_min, ranges.speed_max, rng::uniform());
  return ICON_SPIN_SHARE * speed * spinDirection(level) * gfxTimescale;
}

}  // namespace

namespace planetClass {

Ref<MapIcon> createMapIcon(int level, bool withObject) {
  const SkinType& skin = skinType(levelParams.getLevelPlanetSkinName(level));
  const auto icon = makeRef<MapIcon>();
  icon->setScale(MapIcon::radius / skin.phy_radius);
  icon->glow = icon->insert(newLight("planet_glow"));
  icon->glow->filter = {Filter::Kind::Exposure, ICON_GLOW_EXPOSURE};
  icon->planet = icon->insert(sprites::newSprite(planets_SS, skin.sequence));
  icon->fxGroup = icon->insert(makeRef<GroupOf<Shape>>());
  if (withObject) icon->object = icon->insert(sprites::newSprite(planets_SS, skin.sequence));
  resetMapIconGlow(*icon);
  refreshMapIcon(*icon, level);
  return icon;
}

void refreshMapIcon(MapIcon& icon, int level) {
  const Sector& sector = levelParams.getLevelSector(level);
  icon.rot_speed = drawSpin(level);
  icon.planet->setSequence(skinType(sector.planet_skin).sequence);
  icon.glow->fillColor = sector.obj_color;
  // Without this, each refresh of a water icon would add another shimmer on top of the last.
  support::removeChildrens(icon.fxGroup);
  if (sector.planet_skin == PlanetSkin::Water) addWaterShimmer(*icon.fxGroup);

  if (!icon.object) return;
  icon.object->isVisible = levelParams.isLastLevelInSector(level);
  if (icon.object->isVisible) {
    dressAsSectorObject(*icon.object, sector.planet_object, MapIcon::radius, 1, 0);
  }
}

void updateMapIcon(MapIcon& icon) {
  icon.rotation += icon.rot_speed;
  // The glow is a child and already turns with the icon, so taking back 0.666 of each step leaves
  // it about a third of the icon's speed.
  icon.glow->rotation -= ICON_GLOW_COUNTER_SPIN * icon.rot_speed;
  updateSkin_water(*icon.fxGroup, icon.rotation, icon.rot_speed);
}

void resetMapIconGlow(MapIcon& icon) { icon.glow->setScale(GLOW_SCALE); }

}  // namespace planetClass
