/*
 * The state of one launch is kept here: its options, device, folders, step count and recorded
 * outputs. beginLaunch() replaces all of it at once, and the other functions read or change it
 * from then on. Game time counts steps, not real time, and without a window the calendar follows
 * it.
 */
#include "platform/host/host.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

#include "platform/base/module_state.h"
#include "platform/display/screen.h"
#include "platform/host/device.h"
#include "platform/host/launch.h"
#include "platform/host/random.h"

namespace host {
namespace {

struct State {
  LaunchOptions options;
  // Reads the member above, so the two must stay in this order.
  DeviceInfo device = describeDevice(options);
  Folders folders;
  std::int64_t startEpoch = 0;
  std::int64_t frame = 0;
  std::vector<Output> outputs;
};

constinit ModuleState<State> self;

}  // namespace

// The members not named in the assignment start afresh: the frame at 0 and the outputs empty.
void beginLaunch(const LaunchOptions& options) {
  *self = {.options = options,
           .device = describeDevice(options),
           .folders = prepareFolders(options),
           .startEpoch = options.startEpoch.value_or(std::time(nullptr))};
  // The clock at launch, in whole seconds: a run of the driver at a given `--now` then repeats.
  rng::seed(options.seed.value_or(static_cast<std::uint64_t>(self->startEpoch)));
}

void setPackage(std::string package) { self->device.package = std::move(package); }

bool isHeadless() { return self->options.isHeadless; }
const DeviceInfo& device() { return self->device; }
const Folders& folders() { return self->folders; }
const char* version() { return ORBITUNE_VERSION; }

void advanceClock() { ++self->frame; }
std::int64_t frameNumber() { return self->frame; }

// Dividing last keeps every third step on a whole number of milliseconds.
double now() { return static_cast<double>(self->frame * 1000) / FRAMES_PER_SECOND; }

std::int64_t epochSeconds() {
  // Whole seconds only: frames 0 to 59 give the starting second and frame 60 the next. With a
  // window, the system's clock is used even if a start was given.
  return isHeadless() ? self->startEpoch + self->frame / FRAMES_PER_SECOND : std::time(nullptr);
}

std::string formatLocalTime(const char* format) {
  const std::time_t seconds = epochSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 256> text{};
  // A result that does not fit in the buffer has length 0, so the caller gets an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

void setContentArea(double width, double height) {
  display::setContentArea(width, height);
  // The smaller ratio lets the whole area fit: 320x480 on 640x1136 gives min(2, 2.37) = 2 and
  // leaves 176 pixels of height over.
  display::setPixelScale(std::min(device().pixelWidth / width, device().pixelHeight / height));
}

std::optional<std::string> environmentSetting(std::string_view name) {
  const auto& settings = self->options.settings;
  if (const auto found = settings.find(name); found != settings.end()) return found->second;
  // A variable that is set but empty still counts as a setting.
  const char* value = std::getenv(std::string("ORBITUNE_").append(name).c_str());
  if (!value) return std::nullopt;
  return value;
}

void recordOutput(OutputKind kind, std::string_view value) {
  if (isHeadless()) self->outputs.push_back({kind, std::string(value)});
}

std::vector<Output> takeOutputs() { return std::exchange(self->outputs, {}); }

}  // namespace host
