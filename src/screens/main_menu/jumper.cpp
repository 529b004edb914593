// The character of the menus: it dives onto the home planet, idles there, and jumps off into a run.

#include "core/support/animation.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "platform/host/host.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "screens/main_menu/scenery.h"
#include "state/records.h"

namespace menu {
namespace {

constexpr double FIGURE_SCALE = 0.8;
constexpr double STANDING_Y = -160;
// In screen heights above the planet's centre, where the dive starts.
constexpr double PARKED_SCREENS_ABOVE = 3;

constexpr double FADE_IN_TIME = 300;
constexpr double DIVE_TIME = 1000;
// In seconds, unlike the times around it: the landing pose begins 900 into the dive of 1000, so
// that it is under way at touchdown.
constexpr double SECONDS_BEFORE_LANDING_POSE = 0.9;
constexpr double LANDING_SOUND_DELAY = 100;

constexpr double JUMP_TIME = 300;
constexpr double JUMP_SCREENS_HIGH = 1.18;
constexpr double JUMP_END_SCALE = 0.68;

constexpr int MIN_SECONDS_BETWEEN_IDLES = 10;
constexpr int MAX_SECONDS_BETWEEN_IDLES = 20;

struct State {
  Ref<Group> menu_jumperGroup;
  Figure figure;
  // True from the end of the dive until the next jump or reset. It gates the idles here and the
  // planet's sway.
  bool landed = false;
  // In host::now() milliseconds. Empty until the first wait after a landing has been drawn.
  std::optional<double> nextIdleTime;
};
constinit ModuleState<State> self;

void landJumperAnimation() {
  self->landed = true;
  timer::performWithDelay(LANDING_SOUND_DELAY,
                          [] { gameSupport::playSound(sounds.landSound_grass); });
}

// The first call after a landing just draws a wait. If that is at 5000 and the draw gives 12, the
// first idle plays once the clock has passed 17000, and a new wait is drawn then.
void idleNowAndThen() {
  if (self->nextIdleTime) {
    if (host::now() <= *self->nextIdleTime) return;
    playerClass::playRandomIdle(self->figure);
  }
  self->nextIdleTime =
      host::now() + 1000.0 * rng::between(MIN_SECONDS_BETWEEN_IDLES, MAX_SECONDS_BETWEEN_IDLES);
}

}  // namespace

Ref<Group> createJumper() {
  self->figure = playerClass::createSpineRepresentation(FIGURE_SCALE);
  self->menu_jumperGroup = display::newGroup();
  self->menu_jumperGroup->insert(self->figure.skeleton);
  resetJumper();
  // resetJumper has just made the group visible, so hiding it must come after.
  self->menu_jumperGroup->isVisible = false;
  return self->menu_jumperGroup;
}

// Takes the character back to its place above the planet, transparent and ready for landJumper.
void resetJumper() {
  const Ref<Group>& jumper = self->menu_jumperGroup;
  // Comes first, or a dive still under way would go on moving the group and mark it as landed at
  // its end.
  support::removeTransition(jumper);
  jumper->setPosition({0, -PARKED_SCREENS_ABOVE * CONTENT_HEIGHT});
  // Undoes the shrinking to 0.68 at the end of a jump.
  jumper->setScale(1);
  jumper->alpha = 0;
  jumper->isVisible = true;
  self->landed = false;
}

// Expects the pose set by resetJumper. The flight loops until the landing pose takes over, and
// standing then loops until an idle or a jump.
void landJumper() {
  // A time left from an earlier stay may have passed already, and would set off an idle right at
  // touchdown.
  self->nextIdleTime.reset();
  AnimationState& animation = *self->figure.animation;
  animation.setAnimation("fly_menu", true);
  animation.addAnimation("land", false, SECONDS_BEFORE_LANDING_POSE);
  animation.addAnimation("stand", true);

  const Ref<Group>& jumper = self->menu_jumperGroup;
  support::animate(jumper,
                   {.x = 0, .y = STANDING_Y, .time = DIVE_TIME, .onComplete = landJumperAnimation});
  // Apart from the dive because it is shorter: the character is opaque after 300, with 700 of the
  // fall to go.
  transition::to(jumper, {.alpha = 1, .time = FADE_IN_TIME, .easing = easing::inOutQuad});
}

void jumpJumper() {
  gameSupport::playJumpSound();
  // Stops the leaning, the idles and the planet's sway before the leap begins.
  self->landed = false;
  self->figure.animation->setAnimation("jump");
  support::animateThenHide(self->menu_jumperGroup,
                           {.x = 0,
                            .y = gameLogo_position() - JUMP_SCREENS_HIGH * CONTENT_HEIGHT,
                            .scale = JUMP_END_SCALE,
                            .time = JUMP_TIME});
}

// Advances the animation by one frame's time, so it must be called once per frame.
void updateJumper(double lean) {
  playerClass::updateSpineAnimation(self->figure, 1.0 / host::FRAMES_PER_SECOND);
  if (!self->landed) return;
  self->menu_jumperGroup->rotation += lean;
  idleNowAndThen();
}

bool hasJumperLanded() { return self->landed; }
const Figure& jumperFigure() { return self->figure; }
bool isJumperVisible() { return self->menu_jumperGroup->isVisible; }

}  // namespace menu
