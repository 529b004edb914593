/*
 * One launch is driven from here: step() advances the clock and then the modules, while touches,
 * keys and life-cycle changes are passed on as events. The fingers that are down are remembered,
 * so that a dialog or a suspension can cancel them. After quitting, steps and input are ignored.
 */
#include "platform/host/engine.h"

#include "platform/audio/audio.h"
#include "platform/display/display.h"
#include "platform/display/screen.h"
#include "platform/input/dispatch.h"
#include "platform/motion/timer.h"
#include "platform/motion/transition.h"
#include "platform/native/system_input.h"
#include "platform/net/http.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics.h"

Engine::Engine(const host::LaunchOptions& options) { host::beginLaunch(options); }

Engine::~Engine() {
  display::shutDown();
  runShutdownActions();
}

void Engine::step() {
  if (hasQuit()) return;
  // The clock goes first, so that everything below sees the time of the new step.
  host::advanceClock();
  net::advance();
  timer::advance();
  transition::advance();
  display::advanceSprites();
  ParticleEmitter::advanceAll();
  events::dispatchFrame();
  physics::advance();
  audio::advance();
  // Checked last, so an exit requested during a step takes effect at its end.
  if (native::isExitRequested()) quit();
}

void Engine::touch(TouchEvent::Phase phase, int id, Point position) {
  if (hasQuit()) return;
  // A dialog takes the screen from under the fingers that were on the game.
  if (native::isDialogOpen()) cancelFingers(/*spareThoseOnDialog=*/true);

  if (phase == TouchEvent::Phase::Began) {
    // A second beginning for the same id first cancels the touch that was under way.
    cancelFinger(id);
    if (native::isDialogOpen()) events::setFocus(nullptr);
    // The mark is needed because the sweep above runs at every touch while a dialog is open;
    // without it, a finger's next move would cancel its own touch.
    fingers_[id] = {position, native::isDialogOpen()};
  } else if (!fingers_.contains(id)) {
    return;
  } else if (phase == TouchEvent::Phase::Moved) {
    fingers_[id].position = position;
  } else {
    // Removed before the dispatch, so a handler that suspends the engine cannot also cancel this
    // touch.
    fingers_.erase(id);
  }
  events::dispatchTouch(phase, id, position);
}

void Engine::pressKey(const std::string& name) {
  if (hasQuit() || native::takeKey(name)) return;
  events::dispatchKey({name, KeyEvent::Phase::Down});
  events::dispatchKey({name, KeyEvent::Phase::Up});
}

bool Engine::type(std::string_view text) { return !hasQuit() && native::typeText(text); }

void Engine::start(const Application& application) {
  if (application.packageIdentifier && host::device().package.empty()) {
    host::setPackage(application.packageIdentifier(host::device().isPaidBuild));
  }
  invokeIfSet(application.start);
  events::dispatchSystem(SystemEvent::ApplicationStart);
}

void Engine::suspend() {
  if (phase_ != Phase::Running) return;
  cancelFingers(/*spareThoseOnDialog=*/false);
  // Set before the event, so that a handler calling suspend() again changes nothing. Sound stops
  // after this event and returns before the one for resuming.
  phase_ = Phase::Suspended;
  events::dispatchSystem(SystemEvent::ApplicationSuspend);
  audio::setSuspended(true);
}

void Engine::resume() {
  if (phase_ != Phase::Suspended) return;
  phase_ = Phase::Running;
  audio::setSuspended(false);
  events::dispatchSystem(SystemEvent::ApplicationResume);
}

void Engine::quit() {
  if (hasQuit()) return;
  phase_ = Phase::Ended;
  events::dispatchSystem(SystemEvent::ApplicationExit);
}

void Engine::cancelFinger(int id) {
  if (const auto finger = fingers_.extract(id)) {
    events::dispatchTouch(TouchEvent::Phase::Cancelled, id, finger.mapped().position);
  }
}

void Engine::cancelFingers(bool spareThoseOnDialog) {
  // Loops over a copy, because cancelling erases from the map and handlers may change it too.
  for (const auto& [id, finger] : std::map(fingers_)) {
    if (!(spareThoseOnDialog && finger.beganOnDialog)) cancelFinger(id);
  }
}
