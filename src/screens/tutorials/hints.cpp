// The life of the hints laid over play. One exists at a time.

#include "core/support/animation.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "platform/motion/timer.h"
#include "screens/tutorials.h"
#include "screens/tutorials/hint_pictures.h"
#include "world/player.h"

namespace tutorials {
namespace {

constexpr int JUMP_HINT_LEVEL = 1;
constexpr int JUMP_HINT_HOPS = 3;

constexpr double FADE_IN_TIME = 350;
constexpr double DIM_TIME = 250;
constexpr double FADE_OUT_TIME = 160;
constexpr double ARROW_FADE_OUT_TIME = 150;
constexpr double FLY_AWAY_HINT_TIME = 3500;
constexpr double TIME_OUT_HINT_TIME = 4500;

struct Hint {
  Ref<Group> group;
  Ref<Image> jumpArrow;
  bool holdsRun = false;
  TimerHandle listenTimer;
  TimerHandle endTimer;
  Subscription touches;
};
constinit ModuleState<Hint> self;

// Stops the present hint from ending by itself, and hands its pictures over to be taken down.
Hint takeHint() {
  timer::cancel(self->listenTimer);
  timer::cancel(self->endTimer);
  self->touches.cancel();
  return std::exchange(*self, {});
}

void removeHintAtOnce() {
  const Hint hint = takeHint();
  cleanObjectOrGroup(hint.group);
  cleanObjectOrGroup(hint.jumpArrow);
}

void listenForTouch(void (*end)()) {
  self->touches = events::onTouch([end](const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Ended) end();
    return true;
  });
}

// It ends after its time or, once it has faded in, at a touch. Listening starts on a timer, because
// a pause replaces the fade with its own dimming.
void showTimedHint(const Ref<Group>& group, double time, void (*end)()) {
  removeHintAtOnce();
  self->group = group;
  group->alpha = 0;
  support::animate(group, {.alpha = 1, .time = FADE_IN_TIME});
  self->listenTimer = timer::performWithDelay(FADE_IN_TIME, [end] { listenForTouch(end); });
  self->endTimer = timer::performWithDelay(time, end);
}

void hideIngameFlyAwayTutorial() {
  --gameValues.tutorialFlyAway;
  destroyIngameTutorial();
  game::endGame2();
}

}  // namespace

void showIngameJumpTutorial() {
  removeHintAtOnce();
  if (gameValues.levelSelected != JUMP_HINT_LEVEL || gameValues.hops >= JUMP_HINT_HOPS ||
      player->isOnPlanet <= 0) {
    return;
  }
  if (gameValues.hops <= 0) self->group = makeRef<TappingHand>();
  self->jumpArrow = newJumpArrow();
}

void showIngameFlyAwayTutorial() {
  showTimedHint(newFlyAwayHint(), FLY_AWAY_HINT_TIME, hideIngameFlyAwayTutorial);
}

void showIngameTimeOutTutorial() {
  gameSupport::pauseGame();
  showTimedHint(newTimeOutHint(), TIME_OUT_HINT_TIME, hideIngameTimeOutTutorial);
  self->holdsRun = true;
}

void hideIngameTimeOutTutorial() {
  if (!self->holdsRun) return;
  --gameValues.tutorialTimeOut;
  destroyIngameTutorial();
  if (isPlaying()) gameSupport::resumeGame();
}

void destroyIngameTutorial() {
  const Hint hint = takeHint();
  if (const auto hand = refCast<TappingHand>(hint.group)) hand->withdraw();
  support::animateThenRemove(hint.group, {.alpha = 0, .time = FADE_OUT_TIME});
  support::animateThenRemove(hint.jumpArrow, {.alpha = 0, .time = ARROW_FADE_OUT_TIME});
}

void hideIngameTutorial(double alpha) {
  support::animate(self->group, {.alpha = alpha, .time = DIM_TIME, .easing = easing::inOutQuad});
}

void unhideIngameTutorial() { hideIngameTutorial(1); }

}  // namespace tutorials
