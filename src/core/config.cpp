/*
 * Turns the host's description of the device and the deployment settings into the globals that
 * other code reads. The order inside configure() matters: the platform flags come first, because
 * the edition, the tablet test, the graphics level, the device identifier and the font size all
 * branch on them. Choosing the edition also sets the diamond factor, and the last step hands the
 * content size to the host.
 */
#include "core/config.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

#include "platform/host/host.h"
#include "state/game_params.h"

bool isSimulator;
bool isIos;
bool isAndroid;
bool isPaidVersion;
bool isFreeVersion;
bool isDebug;
bool isTablet;
bool isDisplayTall;
bool isOtherAudioPlaying;
GfxDetails default_gfxDetails;
double systemFontSize;
std::string appName;
std::string appVersion;
std::string UDIDvalue;
EditionRecord systemValues;

namespace {

constexpr double MIN_CONTENT_WIDTH = 320;
constexpr double MIN_CONTENT_HEIGHT = 480;
constexpr double TALL_ASPECT = 1.61;
constexpr double TABLET_DIAGONAL_INCHES = 6.9;
constexpr double IOS_FONT_SIZE = 17;
constexpr double DEFAULT_FONT_SIZE = 19;
constexpr double FREE_EDITION_DIAMOND_FACTOR = 2;

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::ranges::any_of(parts, [&](auto part) { return text.find(part) != text.npos; });
}

std::string lowerCase(std::string text) {
  // Taking an unsigned char keeps bytes above 127 from reaching tolower as negative values, which
  // would be undefined behaviour.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void detectPlatform(const host::DeviceInfo& device) {
  isSimulator = device.environment == "simulator";
  // In a simulator the simulated model decides, and a model that is neither iPad nor iPhone counts
  // as Android.
  isIos = isSimulator ? containsAny(device.model, {"iPad", "iPhone"})
                      : device.platformName == "iPhone OS";
  isAndroid = isSimulator ? !isIos : device.platformName == "Android";
}

// An Android device tells its edition by its package; everywhere else the build decides.
void selectEdition(const host::DeviceInfo& device) {
  const Deployment& all = deployment();
  const bool goesByPackage = isAndroid && !isSimulator;
  isPaidVersion = goesByPackage ? device.package == all.androidPaid.package : device.isPaidBuild;
  isFreeVersion = goesByPackage ? device.package == all.androidFree.package : !isPaidVersion;

  if (isAndroid) {
    systemValues = isPaidVersion ? all.androidPaid : all.androidFree;
  } else {
    systemValues = isIos && isFreeVersion ? all.iOSFree : all.iOSPaid;
  }
  gameParams.diamondPercentageMul = isFreeVersion ? FREE_EDITION_DIAMOND_FACTOR : 1;
}

bool hasTabletScreen(const host::DeviceInfo& device) {
  if (!isAndroid) return containsAny(device.model, {"iPad"});
  // A missing side counts as one inch: with both unknown the diagonal is about 1.41, so the device
  // is no tablet. Sides of 6 and 8 inches give 10, a tablet.
  return std::hypot(device.widthInInches.value_or(1), device.heightInInches.value_or(1)) >
         TABLET_DIAGONAL_INCHES;
}

GfxDetails affordableDetails(std::string_view hardware) {
  if (containsAny(hardware, {"iPad1", "iPhone2", "iPhone3", "iPod3", "iPod4"})) {
    return GfxDetails::Low;
  }
  if (containsAny(hardware, {"iPad2", "iPad3", "iPhone4", "iPod5"})) return GfxDetails::Medium;
  return isAndroid && !isSimulator ? GfxDetails::Medium : GfxDetails::High;
}

// The content area has the screen's shape, and is just large enough to hold the smallest layout.
void fitContentArea(double pixelWidth, double pixelHeight) {
  // One side stays at its minimum and the other grows to match the screen. 640 by 1136 pixels give
  // 320 by 568, and 768 by 1024 give 360 by 480.
  CONTENT_WIDTH = std::max(MIN_CONTENT_WIDTH, MIN_CONTENT_HEIGHT * pixelWidth / pixelHeight);
  CONTENT_HEIGHT = std::max(MIN_CONTENT_HEIGHT, MIN_CONTENT_WIDTH * pixelHeight / pixelWidth);
  isDisplayTall = pixelHeight / pixelWidth > TALL_ASPECT;
  host::setContentArea(CONTENT_WIDTH, CONTENT_HEIGHT);
}

}  // namespace

void configure() {
  const host::DeviceInfo& device = host::device();
  // Must come before selectEdition(), which copies an edition's record: a later reload would not
  // reach systemValues.
  reloadDeployment();
  detectPlatform(device);
  selectEdition(device);

  appName = device.appName;
  appVersion = device.appVersion;
  isDebug = isSimulator || containsAny(appVersion, {"d", "D"}) ||
            containsAny(lowerCase(appName), {"debug"});
  UDIDvalue = isIos && !isSimulator && device.deviceId ? *device.deviceId : deployment().deviceId;
  isOtherAudioPlaying = false;

  isTablet = hasTabletScreen(device);
  default_gfxDetails = affordableDetails(device.architecture);
  systemFontSize = isIos ? IOS_FONT_SIZE : DEFAULT_FONT_SIZE;
  fitContentArea(device.pixelWidth, device.pixelHeight);
}
