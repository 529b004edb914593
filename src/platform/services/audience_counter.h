// The analytics service that only counts launches.
#pragma once

#include <string>

namespace services {

// Tells it of this launch. The answer is of no interest.
void reportLaunch(const std::string& host, const std::string& applicationKey);

}  // namespace services
