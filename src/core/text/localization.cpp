/*
 * Loads the texts of all languages into one map and fills numbers and names into them.
 * `loadLocalization` must run before the first lookup; parsing a file claims its keys, and a
 * second pass stores their texts. `getTranslation` reads the chosen language at each call, so a
 * change of language needs no reload, but text already handed out stays as it was. `formatText`
 * works apart from the map and joins placeholders with plural forms.
 */
#include "core/text/localization.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/global_settings.h"
#include "platform/base/asset_error.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "state/records.h"

namespace {

constexpr const char* TEXT_FILES[] = {"core",       "gameplay", "levels",  "menus",
                                      "objectives", "online",   "screens", "shop"};
constexpr std::string_view PACKAGE_PREFIX = "com.tessovar.";
constexpr int RUSSIAN = 2;
static_assert(languages[RUSSIAN] == "ru");

// One text for each of the `languages`.
using Translation = std::array<std::string, languages.size()>;

// Shared by all files, so a key must be unique across them and not just within its own.
constinit ModuleState<std::map<std::string, Translation, std::less<>>> translations;

// Keys are claimed while the file is parsed: afterwards, of two that are alike only one is left.
Json parseClaimingKeys(const std::string& file) {
  const auto claimKey = [&](int depth, Json::parse_event_t event, const Json& parsed) {
    // Depth 1 is the outer object, whose keys name the texts; the language codes one level down
    // are not claimed.
    if (depth == 1 && event == Json::parse_event_t::key &&
        !translations->try_emplace(parsed.get<std::string>()).second) {
      throw AssetError(file, fmt::format("the key {} is defined twice", parsed.dump()));
    }
    return true;
  };
  try {
    return Json::parse(files::readAsset(file), claimKey, /*allow_exceptions=*/true,
                       /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw AssetError(file, error.what());
  }
}

void loadTextFile(const std::string& file) {
  const Json records = parseClaimingKeys(file);
  if (!records.is_object()) throw AssetError(file, "expected an object of texts");
  for (const auto& [key, record] : records.items()) {
    for (std::size_t id = 0; id < languages.size(); ++id) {
      // `at` finds the entry that parsing claimed. A language missing from the record gets an
      // empty text, not the "!!!" mark.
      translations->at(key)[id] = json::text(record, languages[id]).value_or("");
    }
  }
}

std::string argumentText(const TextArgument& argument, bool cutsFraction) {
  if (const auto* number = std::get_if<double>(&argument)) {
    return numberText(cutsFraction ? std::trunc(*number) : *number);
  }
  if (const auto* whole = std::get_if<int>(&argument)) return std::to_string(*whole);
  return std::get<std::string>(argument);
}

// 0 for one, 1 for a few, 2 for many. Russian goes by the last digit, except in the teens.
int pluralForm(int count) {
  const bool isTeen = count % 100 / 10 == 1;
  // 21 becomes 1 and takes form 0, 23 becomes 3 and takes form 1, while 112 counts as a teen,
  // stays whole and takes form 2. In other languages 21 takes form 2.
  if (optionValues.languageId == RUSSIAN && !isTeen) count %= 10;
  if (count == 1) return 0;
  return count >= 2 && count <= 4 ? 1 : 2;
}

// Picks from "one|few|many", or from "one|many".
std::string_view wordFor(int count, std::string_view forms) {
  // Stays on the last form when there are fewer than three: for 5 in "star|stars" the first step
  // drops "star|" and the second finds no bar.
  for (int skip = pluralForm(count); skip > 0; --skip) {
    if (const auto bar = forms.find('|'); bar != std::string_view::npos) {
      forms.remove_prefix(bar + 1);
    }
  }
  return forms.substr(0, forms.find('|'));
}

}  // namespace

void loadLocalization() {
  // Without this, a second load would find its keys already claimed and throw.
  translations->clear();
  for (const char* name : TEXT_FILES) loadTextFile(fmt::format("data/texts/{}.json", name));
}

std::string getTranslation(std::string_view key) {
  if (const auto found = translations->find(key); found != translations->end()) {
    // A negative id turns into a huge number here and so fails the range check too.
    const auto id = static_cast<std::size_t>(optionValues.languageId);
    return id < languages.size() ? found->second[id] : "";
  }
  if (key.starts_with(PACKAGE_PREFIX)) {
    return fmt::format("!!!:{}", key.substr(PACKAGE_PREFIX.size()));
  }
  return fmt::format("!!!: {}", key);
}

bool hasTranslation(std::string_view key) { return translations->contains(key); }

std::string formatText(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
  std::string text;
  const TextArgument* next = arguments.begin();
  int count = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view pair = pattern.substr(i, 2);
    if ((pair == "%s" || pair == "%d" || pair == "%u") && next != arguments.end()) {
      const std::string filling = argumentText(*next++, pair != "%s");
      // A filling that does not start with a number leaves `count` as it was, so a name may stand
      // between a number and its word.
      std::from_chars(filling.data(), filling.data() + filling.size(), count);
      text += filling;
      ++i;
    } else if (pattern[i] == '[' && pattern.find(']', i) != std::string_view::npos) {
      // With "%d star[|s]", 1 gives "1 star" and 3 gives "3 stars".
      const std::size_t end = pattern.find(']', i);
      text += wordFor(count, pattern.substr(i + 1, end - i - 1));
      i = end;
    } else {
      text += pattern[i];
      if (pair == "%%") ++i;
    }
  }
  return text;
}

// The test for zero also catches -0, which `trunc` makes of -0.5 and which would otherwise print
// with its sign.
std::string numberText(double value) { return value == 0 ? "0" : fmt::format("{:.14g}", value); }
