/*
 * Fades the world with its HUD and the sky, and changes the nebula's colour. A single handle holds
 * the running colour crossfade, which a reset or a newer crossfade cancels first; scene fades keep
 * theirs in a list that the next fade empties. The background goes through support::animate
 * instead, and its two functions also restart or stop the twinkles.
 */
#include "gameplay/scene_fades.h"

#include <cmath>

#include "core/support/animation.h"
#include "gameplay/view/sky.h"
#include "screens/tutorials.h"
#include "state/records.h"
#include "world/level_definitions.h"
#include "world/player.h"
#include "world/scene.h"

namespace gameSupport {
namespace {

struct State {
  TweenHandle crossfade;
  // The world's own `transition` may be the camera's glide, which a fade must leave running.
  std::vector<TweenHandle> sceneFades;
};
constinit ModuleState<State> self;

Color mix(Color from, Color to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share)};
}

TweenParams fadeTo(double alpha, double time, double delay) {
  return {.alpha = alpha, .time = time, .delay = delay, .easing = easing::inOutQuad};
}

}  // namespace

void nebulaColorReset(int level) {
  // A crossfade still running would go on tinting over the colour set here.
  transition::cancel(self->crossfade);
  const Color color = levelParams.getLevelBackgroundColor(level);
  gameValues.color = color;
  gameValues.objective_color = levelParams.getLevelObjectiveColor(level);
  sky::tintNebula(color);
}

void nebulaColorCrossfade(double time) {
  const Color to = levelParams.getLevelBackgroundColor(gameValues.levelUnlocked);
  // With no colour stored yet the blend runs from the target to itself. The stored colour stays as
  // it is during the blend; the reset on completion updates it.
  const Color from = gameValues.color.value_or(to);
  transition::cancel(self->crossfade);
  self->crossfade = transition::value(
      {.time = time,
       .easing = easing::inOutQuad,
       .onUpdate = [from, to](double share) { sky::tintNebula(mix(from, to, share)); },
       .onComplete = [] { nebulaColorReset(gameValues.levelUnlocked); }});
}

void showGameBackground(double time, double delay) {
  support::animate(sky::background(), fadeTo(1, time, delay));
  sky::starry_resume();
}

void hideGameBackround(double time, double delay) {
  support::animate(sky::background(), fadeTo(0, time, delay));
  sky::starry_suspend();
}

// A fade replaces the one before it, or a long fade-in would outlast the dimming of a quick pause.
void showHideGame(double alpha, double time, double delay) {
  for (TweenHandle& fade : self->sceneFades) transition::cancel(fade);
  self->sceneFades.clear();
  const auto fade = [&](const Ref<Node>& node) {
    self->sceneFades.push_back(transition::to(node, fadeTo(alpha, time, delay)));
  };

  fade(worldGroup);
  fade(hudGroup);
  fade(hudGroup->tempEffects);
  tutorials::hideIngameTutorial(alpha);

  if (gameValues.menuStatus == MenuStatus::MainMenu) return;
  if (isMagnetActive()) fade(player->magnetEffect);
  if (gameValues.saving >= SAVING_ARMED) fade(player->savingstarEffect);
}

void setStarColor(Shape& shape, int star) {
  // Stars count from 1 and the colours from 0, so star 1 reads entry 0. A star of 0 would wrap
  // round to the largest index.
  shape.fillColor = gameParams.starColors.at(static_cast<std::size_t>(star) - 1);
}

std::vector<PlanetObject> getUnlockedHomePlanetObjectsNames() {
  std::vector<PlanetObject> objects;
  for (const Sector& sector : levelParams.sectors) {
    // A sector counts once the level is past its last one: with an end_level of 10, level 10 does
    // not yet yield the object and level 11 does.
    if (sector.end_level < gameValues.level) objects.push_back(sector.planet_object);
  }
  return objects;
}

}  // namespace gameSupport
