/*
 * Walks a JSON value depth first, turning each entry into a line that is printed at once and also
 * collected. Both public functions share this walk, so asking for the text prints it as well.
 */
#include "core/debug_tprint.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace {

constexpr char INDENT_STEP[] = "    ";

std::string quotedIfText(const Json& value) {
  return value.is_string() ? fmt::format("\"{}\"", value.get<std::string>())
                           : LogValue(value).text();
}

// A nested entry gets a line with its key, and its own entries below it.
void dump(const Json& record, const std::string& indent, std::vector<std::string>& lines) {
  for (const auto& entry : record.items()) {
    const std::string key =
        record.is_object() ? fmt::format("\"{}\"", entry.key()) : std::string(entry.key());
    const Json& value = entry.value();
    lines.push_back(value.is_structured()
                        ? fmt::format("{}{}:", indent, key)
                        : fmt::format("{}{}={}", indent, key, quotedIfText(value)));
    console::print(lines.back());
    // An object holding the list ["x"] under "a" gives the line "a": and then, four spaces further
    // in, 0="x".
    if (value.is_structured()) dump(value, indent + INDENT_STEP, lines);
  }
}

std::vector<std::string> dumpLines(const Json& record) {
  std::vector<std::string> lines;
  // A bare text or number has no entries: nothing is printed and the joined text is empty.
  if (record.is_structured()) dump(record, "", lines);
  return lines;
}

}  // namespace

void tprint(const Json& record) { dumpLines(record); }

std::string getTextPrinted(const Json& record) {
  return fmt::format("{}", fmt::join(dumpLines(record), "\n"));
}
