#include "core/save/older_formats.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/log.h"
#include "platform/storage/files.h"

namespace serialization {
namespace {

struct OlderFormat {
  std::string_view filename;
  std::string_view companion;  // Never read; it only goes when its file does.
  Lines lines;
};

constexpr OlderFormat VERSION_1{"myGame.settings", "", Lines::Plain};
constexpr OlderFormat VERSION_2{"ort.helper", "h.h", Lines::Scrambled};
constexpr OlderFormat VERSION_3{"ort2.helper", "h2.h", Lines::Scrambled};

// Stands for "=" inside a value.
constexpr std::string_view EQUALS_MARKER = "#~EQUAL~#";

// A scrambled line has its characters moved up among the printable codes, each by the shift for its
// position (counted from 1), and ends in random padding.
constexpr std::array SHIFTS{3, 7, 2, 5};
constexpr std::size_t PADDING = 4;
constexpr char FIRST_PRINTABLE = ' ';
constexpr char LAST_PRINTABLE = '~';

char stepDown(char character) {
  const int code = static_cast<unsigned char>(character) - 1;
  if (code < FIRST_PRINTABLE) return LAST_PRINTABLE;
  return code > LAST_PRINTABLE ? FIRST_PRINTABLE : static_cast<char>(code);
}

std::string unscramble(std::string_view line) {
  std::string plain(line.substr(0, line.size() - std::min(line.size(), PADDING)));
  for (std::size_t i = 0; i < plain.size(); ++i) {
    for (int step = 0; step < SHIFTS[(i + 1) % SHIFTS.size()]; ++step) {
      plain[i] = stepDown(plain[i]);
    }
  }
  return plain;
}

// Takes the text before the next separator, and the separator, off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, std::string_view separator) {
  const std::string_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(rest.size(), taken.size() + separator.size()));
  return taken;
}

std::string restoreEqualsSigns(std::string_view value) {
  std::string restored;
  while (value.find(EQUALS_MARKER) != value.npos) {
    restored.append(takeUntil(value, EQUALS_MARKER)).append("=");
  }
  return restored.append(value);
}

void addEntry(std::string_view line, Json& entries) {
  const std::string key(takeUntil(line, "="));
  std::optional<Json> value = json::decode(restoreEqualsSigns(takeUntil(line, "=")));
  if (value) entries[key] = std::move(*value);
}

std::string pathOf(std::string_view filename) {
  return files::pathFor(filename, files::Directory::Documents);
}

// Versions 2 and 3 were written in turns, each save deleting the other file once it was complete.
// So when both are there, the newer one was cut short.
const OlderFormat* chooseFormat() {
  const auto time2 = files::modificationTime(pathOf(VERSION_2.filename));
  const auto time3 = files::modificationTime(pathOf(VERSION_3.filename));
  if (time2 && time3) {
    const bool keeps2 = *time2 <= *time3;
    const OlderFormat& discarded = keeps2 ? VERSION_3 : VERSION_2;
    files::remove(pathOf(discarded.filename));
    files::remove(pathOf(discarded.companion));
    return keeps2 ? &VERSION_2 : &VERSION_3;
  }
  if (time2) return &VERSION_2;
  if (time3) return &VERSION_3;
  return files::exists(pathOf(VERSION_1.filename)) ? &VERSION_1 : nullptr;
}

}  // namespace

Json parseOlderSave(std::string_view content, Lines lines) {
  Json entries = Json::object();
  while (!content.empty()) {
    const std::string_view line = takeUntil(content, "\n");
    addEntry(lines == Lines::Scrambled ? unscramble(line) : std::string(line), entries);
  }
  return entries;
}

bool isOlderSaveName(std::string_view filename) {
  return filename.ends_with(VERSION_1.filename) || filename.ends_with(VERSION_2.filename) ||
         filename.ends_with(VERSION_3.filename);
}

Json readOlderSave() {
  const OlderFormat* format = chooseFormat();
  if (!format) return Json::object();
  files::Status status;
  const std::optional<std::string> content = files::read(pathOf(format->filename), &status);
  if (!content) G_log->add("err " + status.error);
  return parseOlderSave(content.value_or(""), format->lines);
}

}  // namespace serialization
