// The five records that the cloud keeps for a player: how each is made from the local state, and
// how each is merged back into it. Values from the cloud are checked and brought into range.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/json.h"

namespace cloud {

enum class Record { Score, Stars, Level, Profile, Items };

struct RecordKind {
  Record record;
  const char* className;
  const char* userField;  // The user's pointer to it.
  bool isPublic;          // Anyone may read it; only its owner may ever write.
  Json (*localFields)();
  // Takes what the cloud has over the local state, and answers the fields to write back, if any.
  Json (*merge)(const Json& cloudFields);
};

extern const std::array<RecordKind, 5> RECORD_KINDS;

// One level's field of "Score" or "Stars".
Json levelField(int level, double value);
Json levelFields(int level, int levelUnlocked);
// What overwrites the record after a profile reset; nothing for a record that stays.
Json resetFields(const RecordKind& kind);

// A field that names a story level.
std::optional<int> readLevel(const Json& fields, std::string_view name);

using Upgrades = std::map<std::string, int>;  // Levels by short id.

// The distinct values of both lists, sorted.
std::vector<std::string> table_join(std::vector<std::string> a, const std::vector<std::string>& b);
// Every upgrade of both lists, at the higher of its levels.
Upgrades upgrades_table_join(Upgrades a, const Upgrades& b);

}  // namespace cloud
