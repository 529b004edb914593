// The engine's own side of `host.h`: what one launch was started with, and what it has sent out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/render/bitmap.h"

namespace host {

enum class Platform { Android, Ios, Simulator };

struct LaunchOptions {
  Platform platform = Platform::Android;
  bool isPaid = true;
  bool isDebug = false;
  std::string package;  // Empty: the application's own for that edition.
  // Absent: fitted to the desktop, or that of a small phone when there is no window.
  std::optional<PixelSize> size;
  std::string dataDir;    // Empty: the user's own data and cache folders.
  std::string assetsDir;  // Empty: found beside the program.
  std::optional<std::uint64_t> seed;
  // The date at launch. Without a window it goes on with the game's clock.
  std::optional<std::int64_t> startEpoch;
  // Settings that take the place of `ORBITUNE_<name>` variables, by name.
  std::map<std::string, std::string, std::less<>> settings;
  // Nobody is watching: nothing reaches the desktop, and network requests are waited for.
  bool isHeadless = true;
};

struct Folders {
  std::string assets;
  std::string documents;
  std::string temporary;
};

struct Output {
  OutputKind kind = OutputKind::Sound;
  std::string value;
};

// Sets the device, the folders, the calendar and the random generator up for a new launch.
void beginLaunch(const LaunchOptions& options);
void setPackage(std::string package);

bool isHeadless();
const Folders& folders();
const char* version();

void advanceClock();
std::int64_t frameNumber();

// Everything recorded since the last call.
std::vector<Output> takeOutputs();

}  // namespace host
