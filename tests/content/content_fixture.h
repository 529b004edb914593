#pragma once

#include <filesystem>
#include <map>

#include "content/sources.h"
#include "platform/storage/json.h"
#include "support/journey.h"

// The files under that folder of the assets, named from the assets' root.
inline Names assetFiles(const std::string& folder = "") {
  const std::filesystem::path root = host::folders().assets;
  Names files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root));
  }
  return files;
}

// Every text as it is written: by key, then by language.
using TextTable = std::map<std::string, std::map<std::string, std::string>>;

inline TextTable readTexts() {
  TextTable table;
  for (const std::string& file : assetFiles("data/texts")) {
    table.merge(json::loadAsset(file).get<TextTable>());
  }
  return table;
}

// The game at its main menu, by when it has loaded all its data.
class ContentTest : public Journey {
 protected:
  void SetUp() override { launch(); }
};
