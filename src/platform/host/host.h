// What the game may ask of the machine it runs on.
//
// The clock, the date and the random generator all come from here, so that a seed and a list of
// touches give the same game every time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr double STEP_MILLISECONDS = 1000.0 / FRAMES_PER_SECOND;

// Milliseconds of game time since launch. Advances by one step at a time.
double now();

// The calendar: seconds since the epoch, and the local time in a `strftime` format.
std::int64_t epochSeconds();
std::string formatLocalTime(const char* format);

// The device as it presents itself to the game.
struct DeviceInfo {
  std::string environment;   // "device" or "simulator".
  std::string platformName;  // "Android", "iPhone OS" or "Linux".
  std::string model;         // "iPhone", "iPad", ...
  std::string architecture;  // The hardware model, such as "iPhone7,2".
  std::string package;
  std::string appName;
  std::string appVersion;
  std::string language;
  // Only where the platform provides one of its own.
  std::optional<std::string> deviceId;
  bool isPaidBuild = false;
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::optional<double> widthInInches;
  std::optional<double> heightInInches;
};

const DeviceInfo& device();

// Set once, before the first node is made. The area is letterboxed into the window.
void setContentArea(double width, double height);

// The value of the environment variable `ORBITUNE_<name>`, if it is set.
std::optional<std::string> environmentSetting(std::string_view name);

// Something that left the game. The driver reports these; a player's session keeps none.
enum class OutputKind { Sound, Music, Url, Mail, Share, Notification, Exit };
void recordOutput(OutputKind kind, std::string_view value);

}  // namespace host
