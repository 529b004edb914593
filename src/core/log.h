#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/storage/json.h"

// One value of a log line, alive only while the line is written: a text, a number, a flag, or a
// JSON value, of which a list or an object is written as its dump.
class LogValue {
 public:
  LogValue(std::string_view text) : text_(text) {}
  LogValue(const char* text) : text_(text ? text : "nil") {}
  LogValue(const std::string& text) : text_(text) {}
  LogValue(bool flag) : text_(flag ? "true" : "false") {}
  template <class Number>
  requires std::is_arithmetic_v<Number> LogValue(Number number)
      : text_(fmt::format("{}", number)) {}
  LogValue(const Json& value);

  // Null unless the value is a list or an object.
  const Json* record() const { return record_; }
  // A record's text is its dump.
  std::string text() const;

 private:
  std::string text_;
  const Json* record_ = nullptr;
};

// The game's diagnostics. A debug version writes them to standard error and onto an overlay that
// slides down from the top of the screen; a release version is silent.
class Log : public RefCounted {
 public:
  Log();

  // One line of the values, separated by ", ", each record as its dump with nothing after it.
  // Answers the line on the overlay, or null.
  template <class... Values>
  Ref<Text> add(const Values&... values) {
    return isQuiet() ? nullptr : addLine({LogValue(values)...});
  }
  // The same, in light blue unless another colour is given.
  template <class... Values>
  Ref<Text> addColored(std::optional<Color> color, const Values&... values) {
    return isQuiet() ? nullptr : addLine({LogValue(values)...}, color.value_or(HIGHLIGHT_COLOR));
  }
  // An orange line whose first value follows "! ".
  template <class... Values>
  void warning(const Values&... values) {
    if (!isQuiet()) addLine(prefixed("! ", {LogValue(values)...}), WARNING_COLOR);
  }
  // A red line whose first value follows "!! ", and the overlay flashes red.
  template <class... Values>
  void error(const Values&... values) {
    if (!isQuiet()) addError(prefixed("!! ", {LogValue(values)...}));
  }
  // For values gathered at run time.
  Ref<Text> addLine(std::vector<LogValue> values, std::optional<Color> color = std::nullopt);

  // Removes every line, and ends a flash.
  void clear();

  bool isDisabled() const;
  void disable();
  void enable();
  // Slide the overlay to a strip at the top, down to a fifth of the screen, or over all of it.
  void hide();
  void show();
  void showFull();
  void toFront();

 private:
  enum class State { Disabled, Collapsed, Shown, Full };

  static constexpr Color HIGHLIGHT_COLOR{0, 0.75, 1};
  static constexpr Color WARNING_COLOR{1, 0.75, 0};
  static constexpr Color ERROR_COLOR{1, 0, 0};

  // A release version, which writes nothing at all.
  bool isQuiet() const { return !group_; }
  static std::vector<LogValue> prefixed(std::string_view prefix, std::vector<LogValue> values);
  void addError(std::vector<LogValue> values);

  void buildOverlay();
  void writeHeader();
  void listenForTaps();
  Ref<Text> appendToOverlay(const std::string& line, std::optional<Color> color);
  void slideTo(State state);

  State state_ = State::Disabled;
  Ref<Group> group_;  // Null in a release version.
  Ref<Rect> notifyError_;
  Ref<Group> ingameLog_;
  double lineY_ = 0;
};

extern Global<Log> G_log;

namespace console {

// What the game prints goes through the log: in a debug version onto the overlay too, and in a
// release version nowhere.
template <class... Values>
void print(const Values&... values) {
  if (G_log) G_log->add(values...);
}

}  // namespace console
