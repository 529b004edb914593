// The trace lines through which a module tells a developer what it does. Each module that traces
// has a switch of its own, off in the game as it ships; a release version writes nothing anyway.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

namespace support {

// A record as a block of assignments, one entry per line:
//   __unnamed__ = {
//      ["name"] = "value";
//      ["list"] = {
//         [0] = 1;
//      };
//   };
std::string table_show(const Json& record);

// Writes one log line of the values: each record as its `table_show`, and the module's name and a
// colon before the first value that is not a record.
void writeTrace(std::string_view moduleName, std::vector<LogValue> values);

// The same, only while `enabled`.
template <class... Values>
void debugPrintF(bool enabled, std::string_view moduleName, const Values&... values) {
  if (enabled) writeTrace(moduleName, {LogValue(values)...});
}

inline constexpr bool IS_TRACED = false;

template <class... Values>
void trace(const Values&... values) {
  debugPrintF(IS_TRACED, "support", values...);
}

}  // namespace support
