// What planets do on every frame besides turning: drift, change their pace, count down, light up
// and blink.
#include <fmt/format.h>

#include <cmath>

#include "core/support/animation.h"
#include "gameplay/game.h"
#include "gameplay/sound.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "world/planet_looks.h"
#include "world/player.h"
#include "world/scene.h"

namespace planetClass {
namespace {

bool isStoodOn(const Planet& planet) { return player->isOnPlanet == planet.planet_id; }

// An effect group whose parts are fixed to the turning planet.
Ref<GroupOf<Shape>> addTurningFxGroup(Planet& planet, Group& layer) {
  const auto group = addFxGroup(planet, layer);
  // Planet::update adds the same step to both from here on, so starting at the planet's angle
  // keeps the parts in place on it.
  group->rotation = planet.rotation;
  return group;
}

// --- Moving ---

constexpr double MIN_DRIFT = 20;
constexpr double MAX_DRIFT = 60;
constexpr double MEAN_DRIFT_FREQUENCY = toDegrees(0.02);

void setUpDrift(Planet& planet) {
  planet.amplitudeX = rng::between(MIN_DRIFT, MAX_DRIFT);
  planet.amplitudeY = rng::between(MIN_DRIFT, MAX_DRIFT);
  // Each axis draws its own frequency, from half to one and a half times the mean, so the two
  // swings run out of step and planets do not move alike.
  planet.frequencyX = MEAN_DRIFT_FREQUENCY * (0.5 + rng::uniform());
  planet.frequencyY = MEAN_DRIFT_FREQUENCY * (0.5 + rng::uniform());
}

void drift(Planet& planet) {
  // Worked out from the timer and the resting centre, not from the last position, so no error
  // builds up. Glow, effects and objects sit in other layers and have to be moved along; each of
  // them may be null.
  const Point centre = planet.driftedCentre(gameValues.approximateTimer);
  for (Node* part : std::initializer_list<Node*>{&planet, planet.glow.get(), planet.fxGroup.get(),
                                                 planet.planetObjectGroup.get()}) {
    if (part) part->setPosition(centre);
  }
}

// --- Unbalanced. Its times are HUD half-frames. ---

constexpr Point WARNING_LIGHT_POSITION{37, 3};
constexpr double WARNING_TIME = 15;
constexpr double WARNING_FADE_STEP = 0.2;
constexpr double MAX_FIRST_PHASE = 30;
constexpr double MIN_PHASE = 25;
constexpr double MAX_PHASE = 55;
constexpr double SLOW_PACE = 0.92;
constexpr double FAST_PACE = 1.07;
constexpr double PACE_SPREAD = 0.25;

void setUpUnbalanced(Planet& planet) {
  planet.originalRotSpeed = planet.rot_speed;
  // At least WARNING_TIME, so the light starts dark and has its whole rise before the first
  // change.
  planet.timeToUnbalance = rng::between(WARNING_TIME, MAX_FIRST_PHASE);
  planet.warningLight =
      addTurningFxGroup(planet, *effectGroup)->insert(sprites::newSprite(planets_SS, "time_led"));
  planet.warningLight->setPosition(WARNING_LIGHT_POSITION);
  planet.warningLight->alpha = 0;
}

void changePace(Planet& planet) {
  planet.timeToUnbalance = rng::between(MIN_PHASE, MAX_PHASE);
  // The pace alternates around the original one. At first the two are equal, which counts as not
  // slow, so the first change slows the planet to between 0.67 and 0.92 of its original speed and
  // the next takes it to between 1.07 and 1.32. Multiplying the original and not the current speed
  // keeps the changes from adding up.
  const bool isSlow = std::abs(planet.rot_speed) < std::abs(planet.originalRotSpeed);
  const double spread = PACE_SPREAD * rng::uniform();
  planet.rot_speed = planet.originalRotSpeed * (isSlow ? FAST_PACE + spread : SLOW_PACE - spread);
}

void updateBehaviour_unbalanced(Planet& planet) {
  if (gameValues.frame) return;
  if (--planet.timeToUnbalance < 0) changePace(planet);
  double& alpha = planet.warningLight->alpha;
  if (planet.timeToUnbalance < WARNING_TIME) {
    // Rises from 0 with 15 left to 1 at 0; with 6 left it is 0.6.
    alpha = 1 - planet.timeToUnbalance / WARNING_TIME;
  } else if (alpha > WARNING_FADE_STEP) {
    alpha -= WARNING_FADE_STEP;
  }
}

// --- Force-out ---

constexpr int WAITING_DIGIT = 6;
constexpr double DEGREES_PER_COUNT = 100;
constexpr Point DIGIT_POSITION{4, -0.5};
constexpr double PISTON_SCALE = 1.1;
constexpr double PISTON_OUT_TIME = 100;
constexpr double PISTON_BACK_TIME = 150;

void rewindCountdown(Planet& planet, int counter) {
  planet.counter = counter;
  planet.timerPrevious = planet.timerPreviousOri;
  showCountdownDigit(planet);
}

void setUpForceOut(Planet& planet) {
  const auto group = addTurningFxGroup(planet, *effectGroup);
  planet.digit = group->insert(sprites::newSprite(planets_SS, "forceout_time6"));
  planet.digit->setPosition(DIGIT_POSITION);
  planet.piston =
      group->insert(support::newImageRectFromSprite(planets_SS, "special_forceout_moving"));
  planet.piston->isVisible = false;
  // Updates per count, the time of a turn by about 100 degrees: 50 at a speed of 2. floor comes
  // before abs, so a speed of 1.5 gives 66 and -1.5 gives 67.
  planet.timerPreviousOri = std::abs(std::floor(DEGREES_PER_COUNT / planet.rot_speed));
  rewindCountdown(planet, WAITING_DIGIT - 1);
}

void throwOff(const Planet& planet) {
  // Holds its own reference to the piston and none to the planet, so the way back does not need
  // the planet to be there still.
  const auto retract = [piston = planet.piston] {
    support::animate(piston, {.scale = 1, .time = PISTON_BACK_TIME, .easing = easing::inOutQuad});
  };
  planet.piston->isVisible = true;
  support::animate(planet.piston, {.scale = PISTON_SCALE,
                                   .time = PISTON_OUT_TIME,
                                   .easing = easing::inOutQuad,
                                   .onComplete = retract});
  game::playerJump();
  gameSupport::playSound(sounds.forceout_explode);
}

void updateBehaviour_force_out(Planet& planet) {
  // Planets go on turning behind the menus, where nobody may be thrown off.
  if (!isPlaying() || !isStoodOn(planet)) return;
  if (!planet.counterStarted) {
    planet.counterStarted = true;
    // Counters 5 down to 0 show the digits 6 to 1. At 50 updates per count, the throw comes on the
    // 300th update after landing.
    rewindCountdown(planet, WAITING_DIGIT - 1);
  }
  if (--planet.timerPrevious > 0) return;
  if (planet.counter > 0) {
    rewindCountdown(planet, planet.counter - 1);
    gameSupport::playSound(sounds.forceout_tick);
  } else {
    throwOff(planet);
  }
}

// --- Sunrise ---

constexpr double DAWN_SWING = 0.3;
constexpr double DAWN_GLOW_SCALE = 1.25;
constexpr double DAWN_LIGHT_SCALE = 2.5;
constexpr double DAWN_RISE_RATE = 0.08;
constexpr double DAWN_FADE_RATE = 0.05;

void setUpSunrise(Planet& planet) {
  // Despite the names, these are the swing and the middle, not the bounds: with 0.3 and 0.7 the
  // light pulses between 0.4 and 1.
  planet.minamplitude = DAWN_SWING;
  planet.maxamplitude = 1 - DAWN_SWING;
  planet.frequency = planet.rot_speed / 2 * std::numbers::pi;
  const auto group = addTurningFxGroup(planet, *screenEffectsGroup);
  group->isVisible = false;
  const auto addLight = [&](std::string_view frame, double scale) {
    const Ref<Shape> light = group->insert(newLight(frame));
    light->setScale(scale);
    light->alpha = 0;
    return light;
  };
  planet.dawnGlow = addLight("special_sunrise_add", DAWN_GLOW_SCALE);
  planet.dawnLight = addLight("special_sunrise_on", DAWN_LIGHT_SCALE);
}

void updateBehaviour_sunrise(Planet& planet) {
  if (!planet.isVisible) return;
  const double pulse = std::cos(gameValues.approximateTimer * planet.frequency);
  const double lit = pulse * planet.minamplitude + planet.maxamplitude;
  planet.dawnGlow->alpha = (pulse + 1) / 2;
  double& alpha = planet.dawnLight->alpha;
  // Moves 8% of the way to the pulse on each frame while the character is here, and loses 5% of
  // itself per frame otherwise, which halves it in about 14 frames.
  alpha = isStoodOn(planet) ? std::lerp(alpha, lit, DAWN_RISE_RATE) : alpha * (1 - DAWN_FADE_RATE);
}

// --- Invisible ---

constexpr double MIN_BLINK_FREQUENCY = 1.5;
constexpr double MAX_BLINK_PHASE = 10;
constexpr double BLINK_MEAN_ALPHA = 0.15;
constexpr double BLINK_AMPLITUDE = 0.1;

void setUpInvisible(Planet& planet) {
  planet.frequency = MIN_BLINK_FREQUENCY + rng::uniform();
  planet.delta = MAX_BLINK_PHASE * rng::uniform();
}

void updateBehaviour_invisible(Planet& planet) {
  const double phase = planet.delta + gameValues.approximateTimer * planet.frequency;
  // Between 0.05 and 0.25, so the blinking never takes it to zero.
  planet.alpha = BLINK_MEAN_ALPHA + BLINK_AMPLITUDE * std::cos(phase);
}

// --- All planets ---

struct SpecialBehaviour {
  Behaviour behaviour;
  void (*setUp)(Planet&);
  void (*update)(Planet&);
};

// A new entry also needs the array size raised. Both functions are called without a null check, so
// each row has to fill both.
constexpr std::array<SpecialBehaviour, 4> SPECIAL_BEHAVIOURS{{
    {Behaviour::Unbalanced, setUpUnbalanced, updateBehaviour_unbalanced},
    {Behaviour::ForceOut, setUpForceOut, updateBehaviour_force_out},
    {Behaviour::Sunrise, setUpSunrise, updateBehaviour_sunrise},
    {Behaviour::Invisible, setUpInvisible, updateBehaviour_invisible},
}};

// Null for a planet that only turns.
const SpecialBehaviour* specialBehaviourOf(const Planet& planet) {
  const auto found =
      std::ranges::find(SPECIAL_BEHAVIOURS, planet.behaviour, &SpecialBehaviour::behaviour);
  return found == SPECIAL_BEHAVIOURS.end() ? nullptr : &*found;
}

void updateSkin(const Planet& planet) {
  if (planet.skin == PlanetSkin::Water) {
    // addSkinEffects sets skinLayers for exactly the two skins handled here, so it is not null.
    updateSkin_water(*planet.skinLayers, planet.rotation, planet.rot_speed);
  } else if (planet.skin == PlanetSkin::Sun) {
    updateSkin_sun(*planet.skinLayers, planet.rot_speed);
  }
}

}  // namespace

void setUpBehaviour(Planet& planet) {
  if (planet.moving) setUpDrift(planet);
  if (const SpecialBehaviour* special = specialBehaviourOf(planet)) special->setUp(planet);
}

void showCountdownDigit(Planet& planet) {
  // The clamp matters for the counter of 6 that resetPlanetOfJump sets, which would otherwise ask
  // for a digit 7.
  const int digit = std::clamp(planet.counter + 1, 1, WAITING_DIGIT);
  planet.digit->setSequence(fmt::format("forceout_time{}", digit));
}

void resetPlanetOfJump() {
  Planet& planet = player->currentPlanet();
  if (planet.behaviour != Behaviour::ForceOut) return;
  planet.counterStarted = false;
  rewindCountdown(planet, WAITING_DIGIT);
}

}  // namespace planetClass

// At time 0 the offset is (amplitudeX, 0). On each axis it stays within the amplitude, which
// setUpDrift draws no larger than 60.
Point Planet::driftedCentre(double time) const {
  return restingCentre() +
         Point{amplitudeX * std::cos(time * frequencyX), amplitudeY * std::sin(time * frequencyY)};
}

void Planet::update() {
  const planetClass::SpecialBehaviour* special = planetClass::specialBehaviourOf(*this);
  // The planet, its objects and a behaviour's effects take the same step before the behaviour
  // runs, so a new pace drawn there applies to all of them from the next frame on. Effect groups
  // of planets without a special behaviour are not turned here; updateSkin animates those of water
  // and sun.
  rotation += rot_speed;
  if (planetObjectGroup) planetObjectGroup->rotation += rot_speed;
  if (special && fxGroup) fxGroup->rotation += rot_speed;
  if (moving) planetClass::drift(*this);
  if (special) special->update(*this);
  planetClass::updateSkin(*this);
}
