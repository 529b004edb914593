/*
 * Renders JSON records as indented text and writes them to the log with other values. writeTrace
 * replaces each record by its table_show text, which show builds by calling itself for each nested
 * entry.
 */
#include "core/support/trace.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace support {
namespace {

constexpr char UNNAMED[] = "__unnamed__";
constexpr char INDENT_STEP[] = "   ";

// A text in double quotes, with the escapes of JSON.
std::string plainValue(const Json& value) {
  return value.is_string() ? json::encode(value) : LogValue(value).text();
}

void show(const Json& value, const std::string& field, const std::string& indent,
          std::string& text) {
  text += indent + field + " = ";
  // Objects and arrays share one notation, and empty ones of either kind become {}.
  if (!value.is_structured()) {
    text += plainValue(value) + ";\n";
  } else if (value.empty()) {
    text += "{};\n";
  } else {
    text += "{\n";
    for (const auto& entry : value.items()) {
      // For an array, items() supplies the index as the key, which is left unquoted to tell it
      // from an object's name.
      const std::string key = value.is_object() ? json::encode(entry.key()) : entry.key();
      show(entry.value(), fmt::format("[{}]", key), indent + INDENT_STEP, text);
    }
    text += indent + "};\n";
  }
}

}  // namespace

std::string table_show(const Json& record) {
  std::string text;
  show(record, UNNAMED, "", text);
  text.pop_back();  // The log makes a line of it.
  return text;
}

void writeTrace(std::string_view moduleName, std::vector<LogValue> values) {
  bool isPrefixed = false;
  for (LogValue& value : values) {
    if (value.record()) {
      // Records do not use up the prefix, so a line made only of records carries no module name.
      value = LogValue(table_show(*value.record()));
    } else if (!std::exchange(isPrefixed, true)) {
      value = LogValue(fmt::format("{}:{}", moduleName, value.text()));
    }
  }
  G_log->addLine(std::move(values));
}

}  // namespace support
