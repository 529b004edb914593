#include "world/emitter.h"

#include <cmath>

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "platform/host/random.h"
#include "screens/menu.h"
#include "sprites/sprite_definitions.h"
#include "state/game_values.h"
#include "state/records.h"
#include "world/scene.h"

namespace emitter {
namespace {

constexpr double SMOKE_CIRCLE = 10;
constexpr double SMOKE_SIZE = 10;
constexpr double SMOKE_ALPHA = 0.8;

constexpr double GLOW_SIZE = 64;
constexpr double GLOW_SWAY = 15;
constexpr double DARK_GLOW_START_Y = 20;
constexpr double DARK_GLOW_EXTRA_RISE = 100;  // At full strength.
constexpr double MENU_GLOW_START_Y = -5;
constexpr double MENU_GLOW_ALPHA = 0.5;
constexpr double MENU_GLOW_FLATNESS = 0.7;
constexpr double MENU_GLOW_LAST_RISE = 10;
constexpr double MENU_GLOW_FADE_TIME = 400;
constexpr Color MENU_GLOW_COLOR = Color::bytes(150, 205, 255);

double whole(double low, double high) { return rng::between(low, high); }
double anywhere(double low, double high) { return std::lerp(low, high, rng::uniform()); }

Ref<Image> newGlow(Group& layer, double y) {
  const auto glow =
      layer.insert(support::newImageRectFromSprite(clouds_SS, "glow_black", GLOW_SIZE, GLOW_SIZE));
  glow->setPosition({whole(1, CONTENT_WIDTH), y});
  return glow;
}

// The second stage of a menu glow: it rises a little further and goes.
void emitMenuBackground1(const Ref<Image>& glow) {
  support::animateThenRemove(
      glow, {.y = glow->y - MENU_GLOW_LAST_RISE, .alpha = 0, .time = MENU_GLOW_FADE_TIME});
}

}  // namespace

void emitSmoke(Point position) {
  const double x = whole(position.x - SMOKE_CIRCLE, position.x + SMOKE_CIRCLE);
  const double across = x - position.x;
  const double down = std::sqrt(std::abs(SMOKE_CIRCLE * SMOKE_CIRCLE - across * across));
  const auto puff = worldGroup->insert(
      support::newImageRectFromSprite(planets_SS, "smoke", SMOKE_SIZE, SMOKE_SIZE));
  puff->setPosition({x, position.y + support::randomSign() * down});
  puff->alpha = SMOKE_ALPHA;
  support::animateThenRemove(puff, {.xScale = whole(5, 10),
                                    .yScale = whole(5, 10),
                                    .alpha = 0,
                                    .time = whole(400, 1000),
                                    .easing = easing::outQuad});
}

void emitEmptiness(double strength) {
  const auto glow = newGlow(*emptinessEffectsGroup, DARK_GLOW_START_Y);
  glow->xScale = anywhere(1, 3);
  glow->alpha = strength;
  glow->fillColor = gameValues.color.value_or(BLACK) * anywhere(1, 2.5);
  support::animateThenRemove(glow, {.x = glow->x + whole(-GLOW_SWAY, GLOW_SWAY),
                                    .y = glow->y - whole(30, 50) - DARK_GLOW_EXTRA_RISE * strength,
                                    .scale = anywhere(0.5, 1.5),
                                    .alpha = 0,
                                    .time = whole(1000, 1500)});
}

void emitMenuBackground() {
  const Ref<Group>& band = menu::bottomMenuBackgroundGroup();
  if (!band || !band->isVisible) return;
  const auto glow = newGlow(*band, MENU_GLOW_START_Y);
  glow->xScale = anywhere(1, 5);
  glow->yScale = 2;
  glow->alpha = 0;
  glow->fillColor = MENU_GLOW_COLOR;
  const double endScale = anywhere(0.7, 1.7);
  support::animate(glow, {.x = glow->x + whole(-GLOW_SWAY, GLOW_SWAY),
                          .y = glow->y - whole(25, 30),
                          .xScale = endScale,
                          .yScale = endScale * MENU_GLOW_FLATNESS,
                          .alpha = MENU_GLOW_ALPHA,
                          .time = whole(500, 600),
                          .onComplete = [glow] { emitMenuBackground1(glow); }});
}

}  // namespace emitter
