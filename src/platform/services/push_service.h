// The service that sends notifications to the devices that have registered with it.
#pragma once

#include <string>

namespace services {

struct PushRegistration {
  std::string application;
  std::string token;
  std::string deviceId;
  std::string language;
  bool isAndroid = false;
};

// Sends one request and never looks at the answer: the next token brings the next try.
void registerDevice(const std::string& host, const PushRegistration& registration);

}  // namespace services
