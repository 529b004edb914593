/*
 * In a debug version, turns values into one line of text, prints it to standard error and stacks
 * it on an overlay that slides over the screen. Whether `group_` exists decides if anything is
 * written at all, while `state_` decides if the overlay takes part. In a release version the
 * constructor leaves both at their defaults, null and Disabled, and the guards here rest on that.
 * Slides go through `slideTo`, which does nothing in the Disabled state, so the state has to
 * change before a slide can start.
 */
#include "core/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/debug_tprint.h"
#include "core/support/animation.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "platform/host/host.h"
#include "platform/motion/timer.h"

constinit Global<Log> G_log;

namespace {

constexpr Color PANEL_COLOR = Color::grey(0, 0.8);
constexpr char NOTHING[] = "nil";

constexpr double PANEL_OVERHANG = 20;
constexpr double COLLAPSED_HEIGHT = 18;
constexpr double SHOWN_SHARE = 0.2;
constexpr double SLIDE_TIME = 200;
constexpr double TO_FRONT_PERIOD = 1000;

constexpr int MAX_LINES = 64;
constexpr double FONT_SIZE = 10;
constexpr double SIDE_MARGIN = 8;
constexpr double BOTTOM_MARGIN = 4;
constexpr double OLD_LINE_ALPHA = 0.666;
constexpr double LINE_FADE_TIME = 200;

constexpr double FLASH_ALPHA = 0.5;
constexpr double FLASH_TIME = 1000;
constexpr int FLASH_COUNT = 10;

Ref<Rect> newPanel(Color color) {
  // Moving the centre up by half the overhang keeps the lower edge at half the content height, so
  // the whole overhang lies above the top.
  auto panel =
      display::newRect({0, -PANEL_OVERHANG / 2}, CONTENT_WIDTH, CONTENT_HEIGHT + PANEL_OVERHANG);
  panel->fillColor = color;
  return panel;
}

std::string resolutionString() {
  const std::string suffix = display::imageSuffix();
  return fmt::format("{}x{} [{}x{}] {}", host::device().pixelWidth, host::device().pixelHeight,
                     static_cast<int>(CONTENT_WIDTH), static_cast<int>(CONTENT_HEIGHT),
                     suffix.empty() ? NOTHING : suffix);
}

// In the words of the values that the game passes to the log itself.
std::string scalarText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return LogValue(value.get<bool>()).text();
  // Must come before the signed test, which also accepts unsigned values: 18446744073709551615
  // would otherwise be written as -1.
  if (value.is_number_unsigned()) return LogValue(value.get<std::uint64_t>()).text();
  if (value.is_number_integer()) return LogValue(value.get<std::int64_t>()).text();
  if (value.is_number()) return LogValue(value.get<double>()).text();
  return NOTHING;
}

// A record is followed by nothing: its dump ends a line of its own.
std::string joined(const std::vector<LogValue>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    line += values[i].text();
    if (!values[i].record() && i + 1 < values.size()) line += ", ";
  }
  return line;
}

}  // namespace

LogValue::LogValue(const Json& value) : text_(scalarText(value)) {
  // Only the address is kept, and the dump is made when `text()` is called, so the JSON value must
  // outlive this object.
  if (value.is_structured()) record_ = &value;
}

std::string LogValue::text() const { return record_ ? getTextPrinted(*record_) : text_; }

Log::Log() {
  if (!isDebug) return;
  // Leaving Disabled comes first, or `show()` would do nothing and the header would miss the
  // overlay.
  state_ = State::Collapsed;
  buildOverlay();
  show();
  writeHeader();
  if (isSimulator) {
    // The header is already on the overlay, which is now hidden. Later lines still reach standard
    // error. A later `enable()` shows the overlay again, but without the tap listener and the
    // timer set up below.
    disable();
    return;
  }

  listenForTaps();
  timer::performWithDelay(
      TO_FRONT_PERIOD, [log = Ref(this)] { log->toFront(); }, timer::FOREVER);
}

// Standard error is the console, and the one place outside the overlay where a line is printed.
Ref<Text> Log::addLine(std::vector<LogValue> values, std::optional<Color> color) {
  if (isQuiet()) return nullptr;
  const std::string line = joined(values);
  fmt::print(stderr, "{}\n", line);
  return isDisabled() ? nullptr : appendToOverlay(line, color);
}

std::vector<LogValue> Log::prefixed(std::string_view prefix, std::vector<LogValue> values) {
  const std::string first = values.empty() ? NOTHING : values.front().text();
  // With no values, "nil" stands in, so `front()` is valid. The first value becomes plain text
  // even if it was a record, so a separator may follow it.
  if (values.empty()) values.emplace_back(NOTHING);
  values.front() = LogValue(fmt::format("{}{}", prefix, first));
  return values;
}

void Log::addError(std::vector<LogValue> values) {
  addLine(std::move(values), ERROR_COLOR);
  notifyError_->alpha = FLASH_ALPHA;
  support::animate(notifyError_, {.alpha = 0, .time = FLASH_TIME, .iterations = FLASH_COUNT});
}

void Log::clear() {
  if (isDisabled()) return;
  support::removeChildrens(ingameLog_);
  lineY_ = 0;
  // The flash has to stop before its alpha is reset, or its next step would make the panel visible
  // again.
  support::removeTransition(notifyError_);
  notifyError_->alpha = 0;
}

bool Log::isDisabled() const { return state_ == State::Disabled; }

void Log::disable() {
  if (isDisabled()) return;
  group_->isVisible = false;
  state_ = State::Disabled;
}

void Log::enable() {
  // A release version is Disabled too, but has no group to show. After a pause the overlay returns
  // in the Shown position, whatever it was before, with its lines kept.
  if (!group_ || !isDisabled()) return;
  group_->isVisible = true;
  state_ = State::Collapsed;
  show();
}

void Log::hide() { slideTo(State::Collapsed); }

void Log::show() { slideTo(State::Shown); }

void Log::showFull() { slideTo(State::Full); }

void Log::toFront() {
  if (!isDisabled()) group_->toFront();
}

void Log::buildOverlay() {
  group_ = display::newGroup();
  group_->setPosition(display::contentCentre());
  group_->insert(newPanel(PANEL_COLOR));
  notifyError_ = group_->insert(newPanel(ERROR_COLOR));
  notifyError_->alpha = 0;
  ingameLog_ = group_->insert(display::newGroup());
}

void Log::writeHeader() {
  const auto rule = [this] { addColored(std::nullopt, std::string(40, '-')); };
  const auto write = [this](const std::string& line) { addColored(std::nullopt, "    " + line); };
  rule();
  write("DEBUG VERSION");
  rule();
  write("Package: " + systemValues.package);
  write("AppName: " + appName);
  write("AppVersion: " + appVersion);
  if (isIos) write(isTablet ? "Platform: iOS iPad" : "Platform: iOS iPhone");
  if (isAndroid) write(isTablet ? "Platform: Android Tablet" : "Platform: Android Phone");
  if (isPaidVersion) write("Price: Paid");
  if (isFreeVersion) write("Price: Free");
  write("Resolution: " + resolutionString());
  rule();
}

void Log::listenForTaps() {
  support::swallowTouches(group_);
  group_->setTapListener([this](const TapEvent&) {
    // Taps go round in a circle: Collapsed to Full, Full to Shown, Shown to Collapsed.
    if (state_ == State::Collapsed) {
      showFull();
    } else {
      state_ == State::Full ? show() : hide();
    }
    return true;
  });
}

// The lines grow downwards inside their group, and the group moves up to keep the newest in view.
Ref<Text> Log::appendToOverlay(const std::string& line, std::optional<Color> color) {
  // Children count from 1, so this dims the line that was newest until now.
  support::animate(ingameLog_->child(ingameLog_->numChildren()),
                   {.alpha = OLD_LINE_ALPHA, .time = LINE_FADE_TIME});

  const auto text = ingameLog_->insert(makeRef<Text>(
      host::formatLocalTime("%H:%M:%S ").append(line),
      TextStyle{
          .size = FONT_SIZE, .wrapWidth = CONTENT_WIDTH - 2 * SIDE_MARGIN, .isEmbossed = true}));
  if (color) text->fillColor = *color;
  text->setAnchor(0, 0);
  text->setPosition({SIDE_MARGIN - CONTENT_WIDTH / 2, lineY_});
  text->alpha = 0;
  support::animate(text, {.alpha = 1, .time = LINE_FADE_TIME});

  lineY_ += text->height();
  ingameLog_->y = CONTENT_HEIGHT / 2 - BOTTOM_MARGIN - lineY_;
  // `lineY_` is not reduced when the oldest line goes, because the remaining lines keep their
  // positions.
  if (ingameLog_->numChildren() > MAX_LINES) support::remove(ingameLog_->child(1));
  group_->toFront();
  return text;
}

void Log::slideTo(State state) {
  if (isDisabled()) return;
  state_ = state;
  double lowerEdge = COLLAPSED_HEIGHT;
  if (state == State::Shown) lowerEdge = SHOWN_SHARE * CONTENT_HEIGHT;
  if (state == State::Full) lowerEdge = CONTENT_HEIGHT;
  // The group's origin is the middle of the panel, hence the half height. For a content height of
  // 480, Shown puts the lower edge at 96 and y at -144.
  support::animate(
      group_,
      {.y = lowerEdge - CONTENT_HEIGHT / 2, .time = SLIDE_TIME, .easing = easing::inOutQuad});
  group_->toFront();
}
