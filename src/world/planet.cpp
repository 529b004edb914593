// Making planets, and saving and rebuilding them.
#include "world/planet.h"

#include "core/config.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "world/black_hole_fx.h"
#include "world/bonus.h"
#include "world/level_definitions.h"
#include "world/planet_looks.h"
#include "world/player.h"
#include "world/scene.h"

// Divides the wanted radius by the one the skin's picture has at scale 1: a radius of 60 with a
// phy_radius of 120 gives 0.5.
double Planet::restingScale() const { return radius / planetClass::skinType(skin).phy_radius; }

namespace planetClass {
namespace {

constexpr double PLANET_DENSITY = 50;
constexpr double SUN_DENSITY = 250;
constexpr double BLACK_HOLE_DENSITY = 750;
constexpr double GRAVITRON_RADIUS = 50;
constexpr double BLACK_HOLE_SPIN = 2;
constexpr double GLOW_SPIN_SHARE = 0.333;

double densityOf(Behaviour behaviour) {
  if (behaviour == Behaviour::Sun) return SUN_DENSITY;
  return behaviour == Behaviour::BlackHole ? BLACK_HOLE_DENSITY : PLANET_DENSITY;
}

// The home planet, suns and black holes are the same whatever was asked for.
void applyFixedTraits(PlanetParams& params) {
  if (params.behaviour == Behaviour::Home) {
    params.skin = levelParams.getLevelPlanetSkinName();
    params.object = levelParams.getLevelPlanetObjectName();
  } else if (params.behaviour == Behaviour::Sun) {
    params.radius = GRAVITRON_RADIUS;
  } else if (params.behaviour == Behaviour::BlackHole) {
    params.radius = GRAVITRON_RADIUS;
    // newPlanet multiplies this by the time scale like any other speed.
    params.rot_speed = BLACK_HOLE_SPIN;
  }
}

Ref<Planet> newPlanet(const PlanetParams& params) {
  const Ref<SpriteSheet>& sheet = params.skin == PlanetSkin::BlackHole ? bonuses_SS : planets_SS;
  const auto planet = planetGroup->insert(makeRef<Planet>(sheet, skinType(params.skin).sequence));
  if (planet->numFrames() > 1) planet->play();
  // The planet is already in the group, so the count is its own index and the first planet gets 1.
  // The next id may name a planet that does not exist yet; forEachPlanetOfJump cuts it off at the
  // group's size.
  planet->planet_id = planetGroup->numChildren();
  planet->planet_id_next = planet->planet_id + 1;
  planet->originalX = params.centre.x;
  planet->originalY = params.centre.y;
  planet->radius = params.radius;
  planet->rot_speed = params.rot_speed * gfxTimescale;
  planet->rotation = rng::between(0, 360);
  planet->behaviour = params.behaviour;
  planet->skin = params.skin;
  planet->object = params.object;
  planet->gravSide = params.gravSide;
  planet->moving = params.moving;
  // By the radius and not its square, so that a jump gets away from large planets too.
  planet->mass = gfxTimescale * densityOf(params.behaviour) * std::numbers::pi * params.radius;
  // Needs the centre, radius and skin set above, from which it takes position and scale. The glow
  // and effect groups are still null here and are skipped, so they get their starting state when
  // they are added.
  reset(*planet, /*visible=*/false);
  return planet;
}

void addSkinEffects(Planet& planet) {
  if (planet.skin == PlanetSkin::Water) {
    planet.skinLayers = addFxGroup(planet, *effectGroup);
    addWaterShimmer(*planet.skinLayers);
  } else if (planet.skin == PlanetSkin::Sun) {
    planet.skinLayers = addFxGroup(planet, *screenEffectsGroup);
    addSunGlows(*planet.skinLayers);
  } else if (planet.skin == PlanetSkin::BlackHole) {
    // This group does not come from addFxGroup, so its position and zero alpha are set here.
    // show() starts it and fades it in.
    planet.fxGroup = effectGroup->insert(createBlackholeFxGroup(planet));
    planet.fxGroup->setPosition(planet.position());
    planet.fxGroup->alpha = 0;
  }
}

void addGlow(Planet& planet) {
  const std::optional<Color>& color = skinType(planet.skin).glowColor;
  if (!color || planet.isGravitron() || optionValues.gfxDetails == GfxDetails::Low) return;
  planet.glow = glowGroup->insert(makeRef<PlanetGlow>(planets_SS, "planet_glow"));
  planet.glow->setPosition(planet.position());
  planet.glow->setScale(GLOW_SCALE * planet.restingScale());
  planet.glow->alpha = 0;
  planet.glow->isVisible = false;
  planet.glow->blendMode = BlendMode::Add;
  planet.glow->fillColor = *color;
  // The planet's speed already contains the time scale, which is divided out again here. A planet
  // asked to turn at 3 gets a glow speed of about 1.
  planet.glow->rot_speed = GLOW_SPIN_SHARE * planet.rot_speed / gfxTimescale;
}

// Creates the planet afresh to get its sprites and effect groups, then lays the saved fields over
// what the set-up chose. The planet appears where it was when saved, since create() takes that
// position as the centre.
void restore(const SavedPlanet& saved) {
  const Ref<Planet> planet = create({.centre = {saved.x, saved.y},
                                     .radius = saved.radius,
                                     .rot_speed = saved.rot_speed,
                                     .behaviour = saved.behaviour,
                                     .skin = saved.skin,
                                     .object = saved.object,
                                     .gravSide = saved.gravSide});
  PlanetFields fields = saved;
  // Saved speeds are free of the time scale, while create() has just applied the current one, so
  // its value has to survive the copy below.
  fields.rot_speed = planet->rot_speed;
  // An invisible planet's blinking is not saved, and starts afresh.
  if (saved.behaviour == Behaviour::Invisible) fields.frequency = planet->frequency;
  static_cast<PlanetFields&>(*planet) = fields;
  planet->isVisible = saved.isVisible;
  // Creation drew the digit for a fresh countdown; the copied counter may stand elsewhere.
  if (planet->digit) showCountdownDigit(*planet);
}

}  // namespace

Ref<GroupOf<Shape>> addFxGroup(Planet& planet, Group& layer) {
  const auto group = layer.insert(makeRef<GroupOf<Shape>>());
  group->setPosition(planet.position());
  group->setScale(planet.restingScale());
  group->alpha = 0;
  planet.fxGroup = group;
  return group;
}

// The order matters: fixed traits have to be settled before the planet is built from them, and the
// behaviour, effects and glow read the position, scale and speed that newPlanet sets.
Ref<Planet> create(PlanetParams params) {
  applyFixedTraits(params);
  const Ref<Planet> planet = newPlanet(params);
  if (params.ring) bonusClass::createPlanetBonus(*planet, *params.ring);
  addObjects(*planet);
  setUpBehaviour(*planet);
  addSkinEffects(*planet);
  addGlow(*planet);
  return planet;
}

audio::Sound getPlanetSoundFx() { return sounds.*skinType(player->currentPlanet().skin).landSound; }

void savePlanetsTable() {
  planetSaveTable.clear();
  planetGroup->forEach([](const Planet& planet) {
    // A passed planet may still be flying off and visible; saving it as hidden keeps it from
    // coming back on restore.
    const bool isVisible = planet.isVisible && planet.state != PlanetState::Passed;
    SavedPlanet saved{planet, planet.x, planet.y, isVisible};
    saved.rot_speed /= gfxTimescale;
    planetSaveTable.push_back(saved);
  });
}

void restorePlanetsTable() {
  for (const SavedPlanet& saved : planetSaveTable) restore(saved);
  // Ids start at 1, so a value that is not positive means that the character stands on no planet,
  // and the previous one is used.
  const int first = player->isOnPlanet > 0 ? player->isOnPlanet : player->wasOnPlanet;
  planetGroup->forEach([first](Planet& planet) {
    const bool isInView =
        planet.state == PlanetState::Current || planet.state == PlanetState::Target;
    if (planet.planet_id >= first && isInView) show(planet);
  });
}

}  // namespace planetClass
