/*
 * The launch options are turned into a description of a phone or tablet and into the folders for
 * its files. The shape of the screen decides between phone and tablet, and that choice then sets
 * both the physical size and the model names. Folders given in the options win over those found
 * through the environment or beside the program.
 */
#include "platform/host/device.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr PixelSize DEFAULT_SIZE{640, 1136};
// A screen whose height is less than this many widths is a tablet's.
constexpr double PHONE_ASPECT = 1.45;
constexpr double PHONE_DIAGONAL_INCHES = 5;
constexpr double TABLET_DIAGONAL_INCHES = 9.7;

// An unset variable and an empty one look the same to callers.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The two-letter code of the user's locale, such as "de" for "de_AT.UTF-8".
std::string userLanguage() {
  // The first variable that is not empty decides, even if it is no use: "C.UTF-8" gives "en"
  // without a look at the next.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = variable(name);
    if (locale.empty()) continue;
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    return code.size() == 2 ? code : "en";
  }
  return "en";
}

void describeScreen(DeviceInfo& device, PixelSize size, bool isTablet) {
  // Pixels are taken as square. For 640x1136 the diagonal is about 1304 pixels, so a 5-inch phone
  // is about 2.45 by 4.36 inches.
  const double inchesPerPixel = (isTablet ? TABLET_DIAGONAL_INCHES : PHONE_DIAGONAL_INCHES) /
                                std::hypot(size.width, size.height);
  device.pixelWidth = size.width;
  device.pixelHeight = size.height;
  device.widthInInches = size.width * inchesPerPixel;
  device.heightInInches = size.height * inchesPerPixel;
}

void describeModel(DeviceInfo& device, Platform platform, bool isTablet) {
  device.environment = platform == Platform::Simulator ? "simulator" : "device";
  if (platform == Platform::Android) {
    device.platformName = "Android";
    device.model = isTablet ? "Tablet" : "Phone";
    device.architecture = "arm64";
  } else {
    device.platformName = platform == Platform::Ios ? "iPhone OS" : "Linux";
    device.model = isTablet ? "iPad" : "iPhone";
    device.architecture = isTablet ? "iPad5,3" : "iPhone7,2";
  }
}

fs::path findAssets() {
  std::error_code ignored;
  // If the link cannot be read the path is empty, and "assets" is then looked for in the working
  // directory.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = programFolder / "assets";
  return fs::is_directory(built, ignored) ? built : programFolder.parent_path() / "share/orbitune";
}

}  // namespace

DeviceInfo describeDevice(const LaunchOptions& options) {
  DeviceInfo device{.package = options.package,
                    .appName = "Orbitune",
                    .appVersion = std::string(version()) + (options.isDebug ? "d" : ""),
                    .language = options.isHeadless ? "en" : userLanguage(),
                    .isPaidBuild = options.isPaid};
  const PixelSize size = options.size.value_or(DEFAULT_SIZE);
  // 640x1136 is a phone, as 640 * 1.45 = 928; 768x1024 is a tablet, as 768 * 1.45 is about 1114.
  // Any landscape size counts as a tablet.
  const bool isTablet = size.height < size.width * PHONE_ASPECT;
  describeScreen(device, size, isTablet);
  describeModel(device, options.platform, isTablet);
  return device;
}

std::string userFolder(const char* name, const char* underHome) {
  const fs::path folder = variable(name);
  // A relative path in the variable is ignored, as if it were unset.
  return folder.is_absolute() ? folder : fs::path(variable("HOME")) / underHome;
}

Folders prepareFolders(const LaunchOptions& options) {
  const auto root = [&](const char* name, const char* underHome) {
    // A given data folder serves as both roots, so documents and temporary then lie side by side
    // in it.
    return options.dataDir.empty() ? userFolder(name, underHome) + "/orbitune" : options.dataDir;
  };
  Folders folders{.assets = options.assetsDir.empty() ? findAssets().string() : options.assetsDir,
                  .documents = root("XDG_DATA_HOME", ".local/share") + "/documents",
                  .temporary = root("XDG_CACHE_HOME", ".cache") + "/temporary"};
  std::error_code ignored;
  fs::create_directories(folders.documents, ignored);
  fs::create_directories(folders.temporary, ignored);
  return folders;
}

}  // namespace host
