/*
 * Tracks start-up tasks by name and moves the splash's bar as they end. Tasks are registered
 * first; startCheck then closes registration, restarts their clocks and polls them on a timer. A
 * task leaves the map when it finishes, while one that timed out stays there, marked, so that a
 * late finish can still be reported. Polling ends once no critical task is left and the others
 * have finished or timed out, or the overall limit has passed.
 */
#include "core/startup.h"

#include <fmt/format.h>

#include <cstdlib>

#include "core/config.h"
#include "core/log.h"
#include "platform/host/host.h"

constinit Global<Startup> G_startup;

namespace {

constexpr double POLL_PERIOD = 10;
constexpr double DEFAULT_TIMEOUT = 5000;
constexpr double GIVE_UP_TIME = 5000;
// The share of the rest of the bar that a step fills when the check did not count on it.
constexpr double UNEXPECTED_STEP = 0.05;

// Host times and the time-outs are in milliseconds; only the log shows seconds.
double secondsSince(double time) { return (host::now() - time) / 1000; }

}  // namespace

void Startup::startTask(const std::string& name, std::optional<double> timeout) {
  if (phase_ != Phase::Registering) {
    return G_log->warning(fmt::format("SUT '{}' not added because init already {}", name,
                                      phase_ == Phase::Checking ? "started" : "finished"));
  }
  if (isTaskDefined(name)) {
    return G_log->warning(fmt::format("SUT '{}' already registered or is nil", name));
  }
  // An absent time-out is not equal to 0, so it stays absent and makes the task critical, while an
  // explicit 0 selects the default.
  tasks_[name] = {.addedTime = host::now(),
                  .startTime = host::now(),
                  .timeout = timeout == 0 ? DEFAULT_TIMEOUT : timeout};
}

bool Startup::isTaskDefined(const std::string& name) const { return tasks_.contains(name); }

void Startup::finishTask(const std::string& name) {
  // Extracting takes the task out of the map, so the next poll no longer waits for it, yet keeps
  // it readable here for the log.
  const auto entry = tasks_.extract(name);
  if (!entry) {
    return G_log->warning(fmt::format("SUT '{}' can not finish because it doesn't exist", name));
  }
  const Task& task = entry.mapped();
  const std::string timing =
      fmt::format("at startCheck+{:.2f}s [{:.2f}s]", secondsSince(task.startTime),
                  secondsSince(task.addedTime));
  // The time-out has already moved the bar for this task, so a late finish returns before moving
  // it again.
  if (task.hasTimedOut) {
    return G_log->warning(fmt::format("SUT '{}' finished late {} with timeout {:g}", name, timing,
                                      *task.timeout / 1000));
  }
  // The exclamation marks flag a task that finished before the check began.
  G_log->add(
      fmt::format("SUT {}'{}' finished {}", phase_ == Phase::Checking ? "" : "!!!", name, timing));
  advanceProgress();
}

void Startup::startCheck(Action onReady) {
  // Without it the splash would never leave: this is a fault of the caller, not of the player.
  if (!onReady) {
    fmt::print(stderr, "startup:startCheck() - 'successCallBack' parameter missing.\n");
    std::abort();
  }
  onReady_ = std::move(onReady);
  phase_ = Phase::Checking;
  checkStartTime_ = host::now();
  // Time spent registering does not count against a time-out. Tasks that finished earlier are gone
  // from the map, so they are not among the expected steps either.
  for (auto& [name, task] : tasks_) task.startTime = checkStartTime_;
  expectedSteps_ = static_cast<int>(tasks_.size());
  pollTimer_ = timer::performWithDelay(
      POLL_PERIOD, [this] { poll(); }, timer::FOREVER);
  G_log->add(fmt::format("SUT started with {} tasks ...", expectedSteps_));
}

void Startup::hideSplash() {
  if (isVisible()) splash_->leaveForMainMenu();
}

void Startup::fadeoutSplash() {
  if (isVisible()) splash_->fadeOut();
}

bool Startup::isVisible() const { return !splash_->isRemoved(); }

void Startup::toFront() { splash_->toFront(); }

// A pending critical task holds back the end, but the others still time out meanwhile. The overall
// limit runs from the start of the check: a task allowed 8000 ms is cut off after 5000 if nothing
// critical is pending by then.
void Startup::poll() {
  bool isCriticalPending = false;
  bool isTimedPending = false;
  for (auto& [name, task] : tasks_) {
    if (task.hasTimedOut) continue;
    if (!task.timeout) {
      isCriticalPending = true;
    } else if (host::now() - task.startTime > *task.timeout) {
      timeOut(name, task, "timed out");
    } else {
      isTimedPending = true;
    }
  }
  if (isCriticalPending) return;

  if (!isTimedPending) {
    G_log->add("SUT ... finished successfully");
    endCheck();
  } else if (host::now() - checkStartTime_ > GIVE_UP_TIME) {
    G_log->warning("SUT ... only critical tasks finished");
    for (auto& [name, task] : tasks_) {
      if (!task.hasTimedOut) timeOut(name, task, "globally timed out");
    }
    endCheck();
  }
}

void Startup::timeOut(const std::string& name, Task& task, std::string_view how) {
  task.hasTimedOut = true;
  advanceProgress();
  G_log->warning(fmt::format("SUT '{}' has {}", name, how));
}

// The phase changes before the callback runs, so a task it tries to register is refused. Emptying
// onReady_ first ensures that it is called only once.
void Startup::endCheck() {
  phase_ = Phase::Ended;
  timer::cancel(pollTimer_);
  if (!isSimulator) G_log->hide();
  invokeIfSet(std::exchange(onReady_, nullptr));
}

// Each step fills a share of what remains. With four expected tasks the shares are 1/4, 1/3, 1/2
// and 1, which gives 0.25, 0.5, 0.75 and 1. A step outside the count fills 5% of the rest, so it
// never completes the bar by itself.
void Startup::advanceProgress() {
  const double share = expectedSteps_ > 0 ? 1.0 / expectedSteps_-- : UNEXPECTED_STEP;
  progress_ += (1 - progress_) * share;
  splash_->setProgress(progress_);
}
