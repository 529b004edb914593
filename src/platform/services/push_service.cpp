#include "platform/services/push_service.h"

#include <nlohmann/json.hpp>

#include "platform/net/http.h"
#include "platform/storage/json.h"

namespace services {
namespace {

constexpr int TIME_ZONE_SECONDS = 3600;  // Campaigns go out on one clock, wherever the device is.
constexpr int IOS_DEVICE = 1;
constexpr int ANDROID_DEVICE = 3;
constexpr double TIMEOUT_SECONDS = 3;

}  // namespace

void registerDevice(const std::string& host, const PushRegistration& registration) {
  const Json request{{"application", registration.application},
                     {"push_token", registration.token},
                     {"hwid", registration.deviceId},
                     {"language", registration.language},
                     {"timezone", TIME_ZONE_SECONDS},
                     {"device_type", registration.isAndroid ? ANDROID_DEVICE : IOS_DEVICE}};
  net::request({.method = "POST",
                .url = net::urlFor(host, "/json/1.3/registerDevice"),
                .headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}},
                .body = json::encode({{"request", request}}),
                .timeoutSeconds = TIMEOUT_SECONDS});
}

}  // namespace services
