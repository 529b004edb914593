#pragma once

#include <string>
#include <vector>

#include "platform/host/launch.h"

// The values of that kind that left the game since the last call. Other kinds are dropped.
inline std::vector<std::string> takeOutputs(host::OutputKind kind) {
  std::vector<std::string> values;
  for (const host::Output& output : host::takeOutputs()) {
    if (output.kind == kind) values.push_back(output.value);
  }
  return values;
}
