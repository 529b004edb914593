#include "core/log.h"

#include <fmt/format.h>

#include <cstdio>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "platform/host/host.h"
#include "platform/motion/timer.h"

constinit Global<Log> G_log;

namespace {

constexpr Color PANEL_COLOR = Color::grey(0, 0.8);
constexpr Color HEADER_COLOR{0, 0.75, 1};
constexpr Color WARNING_COLOR{1, 0.75, 0};
constexpr Color ERROR_COLOR{1, 0, 0};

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
  auto panel =
      display::newRect({0, -PANEL_OVERHANG / 2}, CONTENT_WIDTH, CONTENT_HEIGHT + PANEL_OVERHANG);
  panel->fillColor = color;
  return panel;
}

std::string resolutionString() {
  const std::string suffix = display::imageSuffix();
  return fmt::format("{}x{} [{}x{}] {}", host::device().pixelWidth, host::device().pixelHeight,
                     static_cast<int>(CONTENT_WIDTH), static_cast<int>(CONTENT_HEIGHT),
                     suffix.empty() ? "nil" : suffix);
}

}  // namespace

Log::Log() {
  if (!isDebug) return;
  buildOverlay();
  enable();
  writeHeader();
  if (isSimulator) {
    disable();
    return;
  }

  listenForTaps();
  timer::performWithDelay(
      TO_FRONT_PERIOD, [group = group_] { group->toFront(); }, timer::FOREVER);
}

void Log::add(std::string_view line) { addColored(WHITE, line); }

void Log::warning(std::string_view line) { addColored(WARNING_COLOR, fmt::format("! {}", line)); }

void Log::error(std::string_view line) {
  addColored(ERROR_COLOR, fmt::format("!! {}", line));
  if (isDisabled()) return;
  notifyError_->alpha = FLASH_ALPHA;
  support::animate(notifyError_, {.alpha = 0, .time = FLASH_TIME, .iterations = FLASH_COUNT});
}

bool Log::isDisabled() const { return state_ == State::Disabled; }

void Log::disable() {
  if (isDisabled()) return;
  group_->isVisible = false;
  state_ = State::Disabled;
}

void Log::enable() {
  if (!group_ || !isDisabled()) return;
  group_->isVisible = true;
  slideTo(State::Shown);
}

void Log::hide() {
  if (!isDisabled()) slideTo(State::Collapsed);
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
  const auto rule = [this] { addColored(HEADER_COLOR, std::string(40, '-')); };
  const auto write = [this](const std::string& line) { addColored(HEADER_COLOR, "    " + line); };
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
    if (state_ == State::Collapsed) {
      slideTo(State::Full);
    } else {
      slideTo(state_ == State::Full ? State::Shown : State::Collapsed);
    }
    return true;
  });
}

void Log::addColored(Color color, std::string_view line) {
  if (!group_) return;
  fmt::print(stderr, "{}\n", line);
  if (!isDisabled()) appendToOverlay(color, line);
}

// The lines grow downwards inside their group, and the group moves up to keep the newest in view.
void Log::appendToOverlay(Color color, std::string_view line) {
  support::animate(ingameLog_->child(ingameLog_->numChildren()),
                   {.alpha = OLD_LINE_ALPHA, .time = LINE_FADE_TIME});

  const auto text = ingameLog_->insert(makeRef<Text>(
      host::formatLocalTime("%H:%M:%S ").append(line),
      TextStyle{
          .size = FONT_SIZE, .wrapWidth = CONTENT_WIDTH - 2 * SIDE_MARGIN, .isEmbossed = true}));
  text->fillColor = color;
  text->setAnchor(0, 0);
  text->setPosition({SIDE_MARGIN - CONTENT_WIDTH / 2, lineY_});
  text->alpha = 0;
  support::animate(text, {.alpha = 1, .time = LINE_FADE_TIME});

  lineY_ += text->height();
  ingameLog_->y = CONTENT_HEIGHT / 2 - BOTTOM_MARGIN - lineY_;
  if (ingameLog_->numChildren() > MAX_LINES) support::remove(ingameLog_->child(1));
  group_->toFront();
}

void Log::slideTo(State state) {
  state_ = state;
  double lowerEdge = COLLAPSED_HEIGHT;
  if (state == State::Shown) lowerEdge = SHOWN_SHARE * CONTENT_HEIGHT;
  if (state == State::Full) lowerEdge = CONTENT_HEIGHT;
  support::animate(
      group_,
      {.y = lowerEdge - CONTENT_HEIGHT / 2, .time = SLIDE_TIME, .easing = easing::inOutQuad});
  group_->toFront();
}
