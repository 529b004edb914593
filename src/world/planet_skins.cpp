// The skins of planets, and the two that move: water and the sun.
#include <cmath>

#include "core/support/animation.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/planet_looks.h"

namespace planetClass {
namespace {

// In the order of `PlanetSkin`.
constexpr std::array<SkinType, ENUM_TEXTS<PlanetSkin>.size()> planet_skin_type{{
    {"normal_snow", Color::bytes(222, 222, 234), 48, &Sounds::landSound_grass},
    {"normal_rock", Color::bytes(255, 129, 113), 48, &Sounds::landSound_rock},
    {"normal_grass", Color::bytes(111, 203, 255), 48, &Sounds::landSound_grass},
    {"normal_sand", Color::bytes(237, 186, 38), 48, &Sounds::landSound_sand},
    {"normal_water", Color::bytes(116, 222, 234), 48, &Sounds::landSound_water},
    {"normal_metal", Color::bytes(137, 170, 180), 48, &Sounds::landSound_metal},
    {"special_time", Color::bytes(119, 193, 234), 48, &Sounds::landSound_time},
    {"special_invisible", std::nullopt, 48, &Sounds::landSound_invisible},
    {"special_forceout", Color::bytes(220, 229, 140), 48, &Sounds::landSound_force_out},
    {"special_sunrise_off", std::nullopt, 42.5, &Sounds::landSound_sunrise},
    {"grav_sun0000", std::nullopt, 20, &Sounds::landSound_invisible},
    {"black_hole", std::nullopt, 20, &Sounds::landSound_invisible},
}};

constexpr Color DEEP_WATER = Color::bytes(100, 100, 255);
constexpr double UPPER_WATER_SCALE = 0.9;
constexpr double WATER_SPIN_SHARE = 0.2;
constexpr double WATER_PHASE_STEP = 3.14;  // The two layers swell in turn.
constexpr double SUN_GLOW_SPIN_SHARE = 0.5;

// A sine wave between two levels.
double wave(double low, double high, double phase) {
  // Moves the sine from -1..1 to 0..1 before blending, so the result stays within the two levels:
  // wave(0.75, 1, 0) is 0.875.
  return std::lerp(low, high, (std::sin(phase) + 1) / 2);
}

}  // namespace

const SkinType& skinType(PlanetSkin skin) {
  return planet_skin_type[static_cast<std::size_t>(skin)];
}

Ref<Shape> newLight(std::string_view frame) {
  const Ref<Shape> light = support::newImageRectFromSprite(planets_SS, frame);
  light->blendMode = BlendMode::Add;
  return light;
}

// The colour and the scale given here are only a starting look, since updateSkin_water sets both
// anew on each layer.
void addWaterShimmer(GroupOf<Shape>& layers) {
  layers.insert(newLight("normal_water_add"))->fillColor = DEEP_WATER;
  layers.insert(newLight("normal_water_add"))->setScale(UPPER_WATER_SCALE);
}

// Layers count from 1, so the second turns twice as fast as the first. At rotation 90 the first
// layer has the phase 4.71 and is at its narrowest, 0.75, while the second has 7.85 and is at its
// full width.
void updateSkin_water(const GroupOf<Shape>& layers, double rotation, double rot_speed) {
  for (int number = 1; number <= layers.numChildren(); ++number) {
    Shape& layer = *layers.at(number);
    const double across = WATER_PHASE_STEP * number + toRadians(rotation);
    // The slower phase lets height drift against width, so a layer changes its shape and not just
    // its size.
    const double down = WATER_PHASE_STEP * number + 0.8 * toRadians(rotation);
    layer.rotation += rot_speed * WATER_SPIN_SHARE * number;
    layer.xScale = wave(0.75, 1, across);
    layer.yScale = wave(0.75, 1, down);
    layer.fillColor = {wave(0.2, 1, across), wave(0.7, 1, down), 1, wave(0.22, 1, across)};
  }
}

void addSunGlows(GroupOf<Shape>& layers) {
  const int count = optionValues.gfxDetails == GfxDetails::High ? 2 : 1;
  // The glows share one total strength: two at alpha 0.5 or a single one at 1.
  for (int i = 0; i < count; ++i) layers.insert(newLight("glow"))->alpha = 1.0 / count;
  // With speed 0 this turns nothing but gives the glows their first stretch, so they don't start
  // at their plain size.
  updateSkin_sun(layers, 0);
}

// The phase comes from each glow's own rotation, so the pulse follows the spin and stops with it.
// The number keeps glows and axes out of step: at rotation 0 the first glow is about 2.34 wide and
// 2.06 high.
void updateSkin_sun(const GroupOf<Shape>& layers, double rot_speed) {
  for (int number = 1; number <= layers.numChildren(); ++number) {
    Shape& glow = *layers.at(number);
    glow.rotation += rot_speed * SUN_GLOW_SPIN_SHARE * number;
    glow.xScale = wave(1.6, 2.4, number + toRadians(glow.rotation));
    glow.yScale = wave(1.6, 2.4, 3 * number + toRadians(glow.rotation));
  }
}

}  // namespace planetClass
