// Delayed and repeating calls on the game's clock. Times are milliseconds.
#pragma once

#include <cstdint>

#include "platform/base/module_state.h"

// Names a timer without owning it. Harmless to use after the timer has ended.
struct TimerHandle {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
};

namespace timer {

inline constexpr int FOREVER = 0;

// Calls the action `count` times, `delay` apart, at most once a step. A delay of 0 fires after the
// current event, never inside this call. Timers due in the same step fire in order of due time.
TimerHandle performWithDelay(double delay, Action action, int count = 1);

// Cancels the timer and clears the handle.
void cancel(TimerHandle& timer);

// A paused timer keeps what is left of its delay. Pausing or resuming twice changes nothing.
void pause(TimerHandle timer);
void resume(TimerHandle timer);

// For the host: fires every timer that is due at `host::now()`.
void advance();
void cancelAll();
int count();

}  // namespace timer
