// The level file: reading it, and the rules that the rest of the game needs it to keep.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/json.h"
#include "world/level_definitions.h"

namespace levelFile {

inline constexpr char NAME[] = "data/levels.json";

// One entry of the file, such as "level 12", for telling the designer where a mistake lies.
struct Place {
  std::string name;

  static Place ofLevel(int number);

  // Both throw an `AssetError` that names the entry and the field.
  [[noreturn]] void fail(std::string_view field, std::string_view problem) const;
  void require(bool holds, std::string_view field, std::string_view problem) const;
};

// The completed and checked campaign. Throws `AssetError`.
LevelParams read(const Json& file);

void checkPlanetKind(const PlanetKind& kind, const Place& place);
void checkCampaign(const LevelParams& campaign);

}  // namespace levelFile
