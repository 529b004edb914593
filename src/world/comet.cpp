#include "world/comet.h"

#include <cmath>
#include <memory>

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/bonus_text.h"
#include "gameplay/rules.h"
#include "gameplay/sound.h"
#include "online/gamecenter.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"
#include "state/records.h"
#include "world/player.h"
#include "world/scene.h"

namespace comet {
namespace {

constexpr double WARNING_INSET = 25;
constexpr int WARNING_PULSES = 3;
constexpr double PULSE_START_SCALE = 0.01;
constexpr double PULSE_END_SCALE = 2;
constexpr double PULSE_FRAMES = 60;
constexpr double PULSE_QUICKENING = 0.01;

constexpr double COMET_SCALE = 1.2;
constexpr double TAIL_RADIUS = 15;
constexpr double TAIL_SENSOR_LAG = 35;
constexpr double START_BEYOND_WARNING = 100;
constexpr int FLIGHT_FRAMES = 434;
constexpr double FIREWORKS_SCALE = 1.5;
constexpr double CATCH_TO_EXPLOSION = 5;

// The navigator is the small comet that carries the time won to the clock.
constexpr double NAVIGATOR_SCALE = 0.6;
constexpr double NAVIGATOR_TIME = 750;
constexpr Point NAVIGATOR_AIM{30, 18};
constexpr Point CLOCK_POSITION{20, 18};
constexpr double CLOCK_FLASH_SCALE = 0.5;

constexpr int TAIL_CHAINS = 10;
constexpr double TAIL_INTERVAL = 50;
constexpr double TAIL_SCATTER = 20;
constexpr double TAIL_SCALE_SPREAD = 0.1;

struct TailStyle {
  double startScale;
  double endScale;
  double time;
};
constexpr TailStyle COMET_TAIL{1, 0.5, 500};
constexpr TailStyle NAVIGATOR_TAIL{0.5, 0.3, 350};

struct State {
  Ref<Sprite> warning;
  double pulseStep = 0;
  int pulsesLeft = 0;

  Ref<Sprite> head;  // Visible only in flight.
  Ref<Node> tailSensor;
  Point step;
  int countdown = 0;
  bool isCaught = false;
};

constinit ModuleState<State> self;

// --- Tails ---

struct Tail {
  Ref<Sprite> head;
  TailStyle style;
  Point previousPoint;
};

// One particle that drifts back along the track and, at its end, gives way to the next.
void emitComet(const std::shared_ptr<Tail>& tail) {
  const Sprite& head = *tail->head;
  if (head.isRemoved() || !head.isVisible || !isPlaying()) return;
  const Point target = std::exchange(tail->previousPoint, head.position());
  const auto particle = head.parent()->insert(
      sprites::newEffect("comet_tail_effect", tail->style.startScale, head.position()));
  particle->y += rng::between(-TAIL_SCATTER, TAIL_SCATTER);
  particle->rotation = rng::between(1, 360);
  support::animateThenRemove(particle,
                             {.x = target.x,
                              .y = target.y,
                              .scale = tail->style.endScale + TAIL_SCALE_SPREAD * rng::uniform(),
                              .time = tail->style.time,
                              .easing = easing::inOutQuad,
                              .onComplete = [tail] { emitComet(tail); }});
}

void growTail(const Ref<Sprite>& head, TailStyle style) {
  const auto tail = std::make_shared<Tail>(Tail{head, style, head->position()});
  const auto startChain = [tail] { emitComet(tail); };
  startChain();
  timer::performWithDelay(TAIL_INTERVAL, startChain, TAIL_CHAINS - 1);
}

// --- The flight ---

Ref<Sprite> newComet(double scale, Point position) {
  const auto sprite = sprites::newEffect("comet_effect", scale, position);
  sprite->yScale *= 2;
  return sprite;
}

void playOnce(Group& layer, std::string_view sequence, double scale, Point position) {
  layer.insert(sprites::newEffect(sequence, scale, position))
      ->setEndListener(support::spriteAnimationHandler);
}

void setFlying(bool isFlying) {
  self->head->isVisible = isFlying;
  physics::setBodyActive(self->head, isFlying);
  physics::setBodyActive(self->tailSensor, isFlying);
}

void cometExplode() {
  if (!self->head->isVisible) return;
  playOnce(*effectGroup, "fireworks_effect", FIREWORKS_SCALE, self->head->position());
  setFlying(false);
  game::setCometFunction(nothing);
  gameSupport::stopCometSound();
}

void cometFly() {
  self->head->translate(self->step);
  self->tailSensor->translate(self->step);
  if (--self->countdown < 0) cometExplode();
}

// The line is chosen on the screen, and then stays put in the world while the camera moves on.
void cometStart() {
  const Point centre = Point{CONTENT_WIDTH, CONTENT_HEIGHT} / 2;
  const double side = self->warning->x > centre.x ? 1 : -1;
  const double rise = rng::between(-0.3 * CONTENT_HEIGHT, 0.3 * CONTENT_HEIGHT);
  const Point start =
      effectGroup->contentToLocal(self->warning->position() + Point{side * START_BEYOND_WARNING});
  const Point end = effectGroup->contentToLocal(centre + Point{-side * CONTENT_WIDTH, rise});
  const Point screenRight = support::headingVector(90 - megaHackGroup->rotation);

  self->warning->isVisible = false;
  self->head->setPosition(start);
  self->head->rotation = support::angle(start, end);
  self->tailSensor->setPosition(start + screenRight * side * TAIL_SENSOR_LAG);
  self->step = (end - start) / FLIGHT_FRAMES;
  self->countdown = FLIGHT_FRAMES;
  self->isCaught = false;
  setFlying(true);
  growTail(self->head, COMET_TAIL);
  game::setCometFunction(cometFly);
  gameValues.cometState = CometState::Flying;
}

void rewindPulse() {
  self->warning->setScale(PULSE_START_SCALE);
  self->warning->alpha = 0;
}

void showWarning() {
  if (self->pulsesLeft == 0) return game::setCometFunction(cometStart);
  gameValues.cometState = CometState::Warning;
  Sprite& warning = *self->warning;
  if (warning.xScale < PULSE_END_SCALE) {
    warning.alpha = 1;
    warning.setScale(warning.xScale + self->pulseStep);
    self->pulseStep += self->pulseStep * self->pulseStep * PULSE_QUICKENING;
  } else {
    rewindPulse();
    --self->pulsesLeft;
  }
}

// --- The catch ---

void playTakeCometAddTimeParticle() {
  playOnce(*hudGroup->tempEffects, "add_extra_time", CLOCK_FLASH_SCALE, CLOCK_POSITION);
}

void deliverTime() {
  if (!isPlaying()) return;
  gameSupport::addTime(gameParams.cometTimeBonus * gameValues.timerAdd);
  gameSupport::playSound(sounds.comet_addtime);
  bonusText::show({.name = bonusText::NAME_EXTRA_TIME});
  playTakeCometAddTimeParticle();
}

void launchNavigator() {
  const auto navigator =
      hudGroup->tempEffects->insert(newComet(NAVIGATOR_SCALE, player->localToContent()));
  navigator->rotation = support::angle(navigator->position(), NAVIGATOR_AIM);
  support::animateThenRemove(navigator, {.x = CLOCK_POSITION.x,
                                         .y = CLOCK_POSITION.y,
                                         .time = NAVIGATOR_TIME,
                                         .easing = easing::inOutQuad,
                                         .onComplete = deliverTime});
  growTail(navigator, NAVIGATOR_TAIL);
}

}  // namespace

void prepareComet() {
  support::remove(self->warning);
  support::remove(self->head);
  support::remove(self->tailSensor);
  *self = {.warning = hudGroup->tempEffects->insert(sprites::newEffect("savingstar_effect")),
           .head = effectGroup->insert(newComet(COMET_SCALE, {})),
           .tailSensor = effectGroup->insert(display::newGroup())};
  self->warning->isVisible = false;
  physics::addBody(self->head, {physics::BodyType::Static, HEAD_RADIUS, collisionFilter_Comet});
  physics::addBody(self->tailSensor,
                   {physics::BodyType::Static, TAIL_RADIUS, collisionFilter_Comet});
  setFlying(false);
}

void initComet() {
  const double rise = rng::between(-0.3 * CONTENT_HEIGHT, 0.1 * CONTENT_HEIGHT);
  const double x = rng::uniform() > 0.5 ? CONTENT_WIDTH - WARNING_INSET : WARNING_INSET;
  self->warning->setPosition({x, CONTENT_HEIGHT / 2 + rise});
  self->warning->isVisible = true;
  self->pulseStep = (PULSE_END_SCALE - PULSE_START_SCALE) / PULSE_FRAMES;
  self->pulsesLeft = WARNING_PULSES;
  rewindPulse();
  gameSupport::playCometSound(sounds.cometFlySound);
  game::setCometFunction(showWarning);
}

void nothing() { gameValues.cometState = CometState::None; }

bool isSensor(const Node& node) {
  return &node == self->head.get() || &node == self->tailSensor.get();
}

void takeComet() {
  if (std::exchange(self->isCaught, true)) return;
  gameSupport::playSound(sounds.takeCometSound);
  gameSupport::stopCometSound();
  if (player->collisionStart == Motion::FreeFlight) {
    playerClass::steerTowards(player->currentPlanet().planet_id_next);
  }
  ++gameValues.takeComet;
  gameSupport::testObjective(ObjectiveKind::TakeComet);
  launchNavigator();
  // Bodies are switched off outside the collision that reported them.
  timer::performWithDelay(CATCH_TO_EXPLOSION, cometExplode);
  gamecenter::unlockAchievement(gamecenter::Achievement::CatchComet);
}

}  // namespace comet
