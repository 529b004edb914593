#include "platform/motion/timer.h"

#include <optional>

#include "platform/host/host.h"
#include "platform/motion/schedule.h"

namespace timer {
namespace {

struct Timer {
  std::uint64_t id = 0;
  bool isOver = false;
  double due = 0;
  double delay = 0;
  int callsLeft = 1;
  std::optional<double> pausedRemainder;
  Action action;

  bool isDue(double now) const { return !isOver && !pausedRemainder && hasReached(now, due); }

  void end() {
    isOver = true;
    action = nullptr;
  }
};

struct State {
  Schedule<Timer> timers;
  std::vector<Timer*> dueNow;
};
constinit ModuleState<State> self;

// The action is taken out while it runs, since it may cancel its own timer.
void fire(Timer& timer, double now) {
  Action action = std::exchange(timer.action, nullptr);
  if (timer.callsLeft != FOREVER && --timer.callsLeft == 0) timer.end();
  // Counting from the due time and not from the step keeps a repeating timer from drifting.
  timer.due = std::max(timer.due + timer.delay, now);
  if (action) action();
  if (!timer.isOver) timer.action = std::move(action);
}

// Keeps the list in order of due time; timers due together stay in the order of their making.
void enqueue(Timer& timer) {
  auto place = self->dueNow.end();
  while (place != self->dueNow.begin() && !hasReached(timer.due, place[-1]->due)) --place;
  self->dueNow.insert(place, &timer);
}

}  // namespace

TimerHandle performWithDelay(double delay, Action action, int count) {
  return {self->timers.add(std::make_unique<Timer>(Timer{.due = host::now() + delay,
                                                         .delay = delay,
                                                         .callsLeft = std::max(count, FOREVER),
                                                         .action = std::move(action)}))};
}

void cancel(TimerHandle& timer) {
  if (Timer* found = self->timers.find(std::exchange(timer, {}).id)) found->end();
}

void pause(TimerHandle timer) {
  Timer* found = self->timers.find(timer.id);
  if (found && !found->pausedRemainder) found->pausedRemainder = found->due - host::now();
}

void resume(TimerHandle timer) {
  Timer* found = self->timers.find(timer.id);
  if (!found || !found->pausedRemainder) return;
  found->due = host::now() + *found->pausedRemainder;
  found->pausedRemainder.reset();
}

void advance() {
  const double now = host::now();
  self->dueNow.clear();
  self->timers.forEach([now](Timer& timer) {
    if (timer.isDue(now)) enqueue(timer);
  });
  for (Timer* timer : self->dueNow) {
    if (timer->isDue(now)) fire(*timer, now);
  }
  self->timers.sweep();
}

void cancelAll() {
  self->timers.forEach([](Timer& timer) { timer.end(); });
}

int count() { return self->timers.count(); }

}  // namespace timer
