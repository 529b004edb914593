#pragma once

#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/module_state.h"

// The game's diagnostics. A debug version writes them to standard error and onto an overlay that
// slides down from the top of the screen; a release version is silent.
class Log : public RefCounted {
 public:
  Log();

  void add(std::string_view line);
  void warning(std::string_view line);
  void error(std::string_view line);

  bool isDisabled() const;
  void disable();
  void enable();
  // Collapses the overlay to a strip.
  void hide();
};

extern Global<Log> G_log;
