#pragma once

#include <string_view>

#include "platform/display/shapes.h"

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

 private:
  enum class State { Disabled, Collapsed, Shown, Full };

  void buildOverlay();
  void writeHeader();
  void listenForTaps();
  void addColored(Color color, std::string_view line);
  void appendToOverlay(Color color, std::string_view line);
  void slideTo(State state);

  State state_ = State::Disabled;
  Ref<Group> group_;  // Null in a release version.
  Ref<Rect> notifyError_;
  Ref<Group> ingameLog_;
  double lineY_ = 0;
};

extern Global<Log> G_log;
