#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/splash.h"
#include "platform/motion/timer.h"

// Keeps the splash screen up while named start-up tasks run, and calls back once when they are
// done. A task with no time-out is critical and is waited for however long it takes.
class Startup : public RefCounted {
 public:
  void startTask(const std::string& name, std::optional<double> timeout = std::nullopt);
  bool isTaskDefined(const std::string& name) const;
  void finishTask(const std::string& name);
  void startCheck(Action onReady);

  // The splash's way out to the main menu: its logo glides to where the menu shows its own.
  void hideSplash();
  // Its way out to a run restored from a save.
  void fadeoutSplash();
  bool isVisible() const;
  void toFront();

 private:
  enum class Phase { Registering, Checking, Ended };

  struct Task {
    double addedTime = 0;
    double startTime = 0;  // The time-out counts from here.
    std::optional<double> timeout;
    bool hasTimedOut = false;
  };

  void poll();
  void timeOut(const std::string& name, Task& task, std::string_view how);
  void endCheck();
  void advanceProgress();

  Phase phase_ = Phase::Registering;
  std::map<std::string, Task> tasks_;
  double progress_ = 0;
  int expectedSteps_ = 0;
  double checkStartTime_ = 0;
  TimerHandle pollTimer_;
  Action onReady_;
  Ref<Splash> splash_ = makeRef<Splash>();
};

extern Global<Startup> G_startup;
