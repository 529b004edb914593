/*
 * Posts a small JSON record of this launch, stamped with the current time, to the launches path of
 * the given host.
 */
#include "platform/services/audience_counter.h"

#include <nlohmann/json.hpp>

#include "platform/host/host.h"
#include "platform/net/http.h"
#include "platform/storage/json.h"

namespace services {

void reportLaunch(const std::string& host, const std::string& applicationKey) {
  const Json launch{{"api_key", applicationKey},
                    {"version", host::device().appVersion},
                    {"platform", host::device().platformName},
                    {"time", host::epochSeconds()}};
  // No listener is passed, so a failed request is neither noticed here nor repeated.
  net::request({.method = "POST",
                .url = net::urlFor(host, "/launches"),
                .headers = {{"Content-Type", "application/json"}},
                .body = json::encode(launch)});
}

}  // namespace services
