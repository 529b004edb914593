#pragma once

#include <optional>
#include <string>

#include "platform/base/module_state.h"

// Keeps the splash screen up while named start-up tasks run, and calls back once when they are
// done. A task with no time-out is critical and is waited for however long it takes.
class Startup : public RefCounted {
 public:
  Startup();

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
};

extern Global<Startup> G_startup;
