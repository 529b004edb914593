#include "core/text/localization.h"

#include <fmt/format.h>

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

// One text for each of the `languages`.
using Translation = std::array<std::string, languages.size()>;

constinit ModuleState<std::map<std::string, Translation, std::less<>>> translations;

// Keys are claimed while the file is parsed: afterwards, of two that are alike only one is left.
Json parseClaimingKeys(const std::string& file) {
  const auto claimKey = [&](int depth, Json::parse_event_t event, const Json& parsed) {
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

}  // namespace

void loadLocalization() {
  translations->clear();
  for (const char* name : TEXT_FILES) loadTextFile(fmt::format("data/texts/{}.json", name));
}

std::string getTranslation(std::string_view key) {
  if (const auto found = translations->find(key); found != translations->end()) {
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
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view pair = pattern.substr(i, 2);
    if ((pair == "%s" || pair == "%d" || pair == "%u") && next != arguments.end()) {
      text += argumentText(*next++, pair != "%s");
      ++i;
    } else {
      text += pattern[i];
      if (pair == "%%") ++i;
    }
  }
  return text;
}

std::string numberText(double value) { return value == 0 ? "0" : fmt::format("{:.14g}", value); }
