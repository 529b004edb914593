// What stands on planets: each sector's own object, scenery, flags and lamps.
#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "world/planet_looks.h"
#include "world/scene.h"

namespace planetClass {
namespace {

// Scenery on an ordinary planet takes only the name, the radius and the blend mode from here; its
// rotation and scale are the planet's own. A sector's object uses all the fields.
struct ObjectType {
  std::string_view name;  // Its sequence.
  double radius;          // From the planet's centre, in planet radii.
  double angle = 90;      // The next two hold where it stands as a sector's object.
  double sectorScale = 0.666;
  BlendMode blendMode = BlendMode::Normal;
};

// In the order of `PlanetObject`.
constexpr std::array<ObjectType, ENUM_TEXTS<PlanetObject>.size()> planet_object_type{{
    {.name = "sunflower", .radius = 0.8},
    {.name = "well", .radius = 0.8},
    {.name = "telescope", .radius = 0.5, .sectorScale = 0.45},
    {.name = "dog", .radius = 0.8},
    {.name = "kennel", .radius = 0.8},
    {.name = "sheep", .radius = 0.8},
    {.name = "house", .radius = 0.95, .angle = 110, .sectorScale = 0.55},
    {.name = "lamp", .radius = 1},
    {.name = "flag_pole", .radius = 0.9},
    {.name = "flag_wave", .radius = 1.3},
    {.name = "sunflower_off", .radius = 1},
    {.name = "sunflower_on", .radius = 1},
    {.name = "forceout_time6", .radius = 0.11},
    {.name = "time_led", .radius = 0.82},
    {.name = "sunrise_add", .radius = 0, .angle = 0, .blendMode = BlendMode::Add},
    {.name = "glow", .radius = 0, .angle = 0, .blendMode = BlendMode::Add},
}};

// A flag trails its pole, so it flies on the side that the planet turns away from.
constexpr double FLAG_OFFSET_ANTICLOCKWISE = 13;
constexpr double FLAG_OFFSET_CLOCKWISE = -18;
constexpr double FLAG_RISE_TIME = 1000;
constexpr double LAMP_SWITCH_TIME = 350;

// The array takes its length from the enum, but nothing checks the order of its rows, so a new
// object needs its row at the same place in both.
const ObjectType& objectType(PlanetObject object) {
  return planet_object_type[static_cast<std::size_t>(object)];
}

// The planet's object doubles as the flag's state: FlagPole until it is planted, FlagWave
// afterwards. A planet without an object compares unequal to both.
bool hasFlag(const Planet& planet) {
  return planet.object == PlanetObject::FlagPole || planet.object == PlanetObject::FlagWave;
}

bool hasLamp(const Planet& planet) {
  return planet.object == PlanetObject::SunflowerOff || planet.object == PlanetObject::SunflowerOn;
}

// Needs planetObjectGroup to exist. That group stands at the planet's centre, so the position here
// is an offset from it: with radius 0.8 on a planet of radius 50, the sprite stands 40 from the
// centre.
Ref<Sprite> createObjectOnPlanet(const Planet& planet, PlanetObject object) {
  const ObjectType& type = objectType(object);
  const auto sprite =
      planet.planetObjectGroup->insert(sprites::newAnimation(planets_SS, type.name));
  sprite->alpha = 0;
  sprite->blendMode = type.blendMode;
  sprite->rotation = planet.rotation;
  sprite->setScale(planet.restingScale());
  sprite->setPosition(support::headingVector(planet.rotation) * type.radius * planet.radius);
  return sprite;
}

Ref<Sprite> createObjectOnFirstPlanet(const Planet& planet, PlanetObject object) {
  const auto sprite =
      planet.planetObjectGroup->insert(sprites::newSprite(planets_SS, objectType(object).name));
  sprite->alpha = 0;
  dressAsSectorObject(*sprite, object, planet.radius, planet.restingScale(), planet.rotation);
  return sprite;
}

// A flag waits on the rim until it is planted.
Point flagPosition(const Planet& planet) {
  const double offset = planet.rot_speed > 0 ? FLAG_OFFSET_CLOCKWISE : FLAG_OFFSET_ANTICLOCKWISE;
  const bool isPlanted = planet.object == PlanetObject::FlagWave;
  // A waiting flag lies at height 1 and a planted one at 1.3, so on a planet of radius 50 it goes
  // from 50 to 65 from the centre. The result is relative to the object group and needs
  // usedObjectSprite to be set, because the heading comes from its rotation.
  const double height = isPlanted ? objectType(PlanetObject::FlagWave).radius : 1;
  return support::headingVector(planet.usedObjectSprite->rotation + offset) * height *
         planet.radius;
}

void updateFlagOnPlanet(Planet& planet) {
  planet.usedObjectSprite->setPosition(flagPosition(planet));
  planet.usedObjectSprite->isVisible = planet.object == PlanetObject::FlagWave;
}

void fade(const Ref<Sprite>& sprite, double alpha, double time) {
  support::animate(sprite, {.alpha = alpha, .time = time, .easing = easing::inOutQuad});
}

}  // namespace

// The sprite is fully restyled, sequence included, so one sprite can be dressed again as another
// object. At angle 0 a house on a planet of radius 100 stands 95 from the centre along heading 90
// and is itself turned to 110.
void dressAsSectorObject(Sprite& sprite, PlanetObject object, double radius, double scale,
                         double angle) {
  const ObjectType& type = objectType(object);
  sprite.setSequence(type.name);
  sprite.blendMode = type.blendMode;
  sprite.rotation = angle + type.angle;
  sprite.setScale(scale * type.sectorScale);
  sprite.setPosition(support::headingVector(angle + 90) * type.radius * radius);
}

void addObjects(Planet& planet) {
  const bool isHome = planet.behaviour == Behaviour::Home;
  // These planets keep an empty planetObjectGroup, which is what fadeObjectsIn tests.
  if (!planet.object || (isHome && planet.object == PlanetObject::Glow)) return;
  // The group is a child of effectGroup and not of the planet, so it has to be given the planet's
  // position here.
  planet.planetObjectGroup = effectGroup->insert(display::newGroup());
  planet.planetObjectGroup->setPosition(planet.position());

  if (isHome) {
    planet.objectSprite = createObjectOnFirstPlanet(planet, *planet.object);
  } else if (hasLamp(planet)) {
    // Both states of the lamp are made now, one over the other, so that lighting it only needs a
    // cross-fade.
    planet.objectSprite = createObjectOnPlanet(planet, PlanetObject::SunflowerOff);
    planet.usedObjectSprite = createObjectOnPlanet(planet, PlanetObject::SunflowerOn);
  } else if (hasFlag(planet)) {
    planet.objectSprite = createObjectOnPlanet(planet, PlanetObject::FlagPole);
    planet.usedObjectSprite = createObjectOnPlanet(planet, PlanetObject::FlagWave);
    // Mirrored to match the side that flagPosition picks from the sign of the same speed. It must
    // follow the creation, where setScale sets xScale.
    if (planet.rot_speed > 0) planet.usedObjectSprite->xScale *= -1;
    updateFlagOnPlanet(planet);
  } else {
    planet.objectSprite = createObjectOnPlanet(planet, *planet.object);
  }
}

void fadeObjectsIn(Planet& planet) {
  if (!planet.planetObjectGroup) return;
  planet.planetObjectGroup->isVisible = true;
  planet.planetObjectGroup->alpha = 1;
  const bool isLit = planet.object == PlanetObject::SunflowerOn;
  const bool isPlanted = planet.object == PlanetObject::FlagWave;
  // A lit lamp shows only its second sprite, a planted flag shows both pole and flag, and the rest
  // show only the first.
  if (!isLit) fade(planet.objectSprite, 1, cameraMoveTime);
  if (isLit || isPlanted) fade(planet.usedObjectSprite, 1, cameraMoveTime);
}

void seedFlag(Planet& planet) {
  // Set before flagPosition is called, which otherwise would give the height of the rim and leave
  // the flag with nowhere to rise.
  planet.object = PlanetObject::FlagWave;
  const Point top = flagPosition(planet);
  planet.usedObjectSprite->alpha = 0;
  planet.usedObjectSprite->isVisible = true;
  support::animate(
      planet.usedObjectSprite,
      {.x = top.x, .y = top.y, .alpha = 1, .time = FLAG_RISE_TIME, .easing = easing::outQuad});
}

// The new object is stored at once, so a later fadeObjectsIn brings up the lit sprite and leaves
// the other one transparent.
void lightLamp(Planet& planet) {
  planet.object = PlanetObject::SunflowerOn;
  fade(planet.objectSprite, 0, LAMP_SWITCH_TIME);
  fade(planet.usedObjectSprite, 1, LAMP_SWITCH_TIME);
}

}  // namespace planetClass
