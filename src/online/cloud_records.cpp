/*
 * Turns local progress into the fields of the cloud records and merges cloud fields back.
 * RECORD_KINDS ties each record to its pair of functions, so a caller can work through the table
 * without knowing the kinds. A merge changes the local state in place and returns what the cloud
 * still has to be told. Scores, stars and upgrades keep the higher value, costumes are united, the
 * level pair is taken from one side, and a grant is added and then zeroed.
 */
#include "online/cloud_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "gameplay/hud.h"
#include "shop/iap_list.h"
#include "shop/megastore.h"
#include "state/game_params.h"
#include "state/records.h"

namespace cloud {
namespace {

// Beyond any honest score or grant, and safe to turn into an `int`.
constexpr int LARGEST_AMOUNT = 999'999'999;

int wholeInRange(double value, int low, int high) {
  // The clamp comes before the cast, because converting a double that does not fit an int is
  // undefined. The cast drops the fraction: 2.7 becomes 2.
  return static_cast<int>(std::clamp<double>(value, low, high));
}

std::optional<int> readWhole(const Json& fields, std::string_view name, int low, int high) {
  const auto value = json::number(fields, name);
  // Stays empty instead of turning into 0, so that a merge can tell a missing field from a real
  // zero.
  if (!value) return std::nullopt;
  return wholeInRange(*value, low, high);
}

// --- "Score" and "Stars": one field for each level ---

std::string levelFieldName(int level) { return fmt::format("l{}", level); }

template <auto RESULT>
Json perLevelFields() {
  Json fields = Json::object();
  for (int level = 1; level <= levelValues.size(); ++level) {
    fields.update(levelField(level, levelValues[level].*RESULT));
  }
  return fields;
}

template <auto RESULT, int HIGHEST>
Json mergePerLevel(const Json& cloudFields) {
  Json changes = Json::object();
  for (int level = 1; level <= levelValues.size(); ++level) {
    auto& local = levelValues[level].*RESULT;
    const auto remote = readWhole(cloudFields, levelFieldName(level), 0, HIGHEST);
    // Equal values take this branch, so nothing is sent for them. Local 7 against 5 in the cloud
    // sends 7; a local 0 with no cloud field sends nothing.
    if (remote && local <= *remote) {
      local = *remote;
    } else if (local > 0) {
      changes.update(levelField(level, local));
    }
  }
  return changes;
}

// --- "Level" ---

Json localLevelFields() { return levelFields(gameValues.level, gameValues.levelUnlocked); }

Json mergeLevel(const Json& cloudFields) {
  const auto level = readLevel(cloudFields, "level");
  const auto unlocked = readLevel(cloudFields, "level_unlocked");
  // Both fields must be present, and the cloud's pair is taken together if either is ahead: local
  // 5 with 9 unlocked against 3 with 12 becomes 3 with 12.
  if (level && unlocked && (*unlocked > gameValues.levelUnlocked || *level > gameValues.level)) {
    // The level is never beyond the frontier, or passing it would unlock nothing.
    gameValues.level = *level;
    gameValues.levelUnlocked = std::max(*unlocked, *level);
    return {};
  }
  gameValues.levelUnlocked = std::max(gameValues.levelUnlocked, gameValues.level);
  return localLevelFields();
}

// --- "Profile": diamonds granted from outside the game ---

Json profileFields() { return {{"addDiamonds", 0}}; }

Json mergeProfile(const Json& cloudFields) {
  const int granted = readWhole(cloudFields, "addDiamonds", 0, LARGEST_AMOUNT).value_or(0);
  // A missing, zero or negative grant ends here, the last because reading clamps it to 0. After a
  // real grant the returned fields set it to 0 in the cloud, or the next merge would add it again.
  if (granted == 0) return {};
  gameSupport::addDiamondsScoreImmediately(granted);
  megastore::updateValidProductButtons();
  return profileFields();
}

// --- "Items" ---

std::vector<std::string> localCostumes() {
  std::vector<std::string> owned;
  for (const Product& row : iap_list::listOfProducts()) {
    if (row.state > Ownership::NotOwned) owned.emplace_back(row.shortId());
  }
  return owned;
}

Upgrades localUpgrades(int fromLevel) {
  Upgrades upgrades;
  for (const Product& row : iap_list::listOfProducts()) {
    // An empty optional compares less than any number, so rows without an upgrade drop out before
    // the dereference.
    if (row.upgrade >= fromLevel) upgrades.emplace(row.shortId(), *row.upgrade);
  }
  return upgrades;
}

std::vector<std::string> readCostumes(const Json& cloudFields) {
  std::vector<std::string> costumes;
  for (const Json& entry : json::elements(cloudFields, "costumes")) {
    if (entry.is_string()) costumes.push_back(entry.get<std::string>());
  }
  return costumes;
}

Upgrades readUpgrades(const Json& cloudFields) {
  Upgrades upgrades;
  for (const Json& pair : json::elements(cloudFields, "upgrades")) {
    // A malformed pair is skipped on its own, and the rest of the list still counts.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_number()) {
      continue;
    }
    int& level = upgrades[pair[0].get<std::string>()];
    // A new id starts at 0, and the level read so far serves as the lower bound. A repeated id
    // therefore keeps its highest level: 2 followed by 1 stays 2.
    level = wholeInRange(pair[1].get<double>(), level, MAX_UPGRADE_LEVEL);
  }
  return upgrades;
}

// A list even when empty: the first write fixes the type of the store's column.
Json upgradeList(const Upgrades& upgrades) {
  Json list = Json::array();
  for (const auto& [id, level] : upgrades) list.push_back(Json::array({id, level}));
  return list;
}

Json itemFields(const std::vector<std::string>& costumes, const Upgrades& upgrades) {
  return {{"costumes", costumes}, {"upgrades", upgradeList(upgrades)}};
}

Json localItemFields() { return itemFields(localCostumes(), localUpgrades(1)); }

Product* findRow(const std::string& shortId) {
  return iap_list::find(productKey::PREFIX + shortId);
}

// Items that this catalogue lacks are written back too: a newer version may know them.
Json mergeItems(const Json& cloudFields) {
  const auto costumes = table_join(localCostumes(), readCostumes(cloudFields));
  for (const std::string& id : costumes) {
    Product* row = findRow(id);
    // Changes nothing but NotOwned, so a row in a further state keeps it.
    if (row && row->state == Ownership::NotOwned) row->state = Ownership::Owned;
  }
  const auto upgrades = upgrades_table_join(localUpgrades(1), readUpgrades(cloudFields));
  for (const auto& [id, level] : upgrades) {
    Product* row = findRow(id);
    // A row that has no upgrade stays without one, even if the cloud lists a level under its id.
    if (row && row->upgrade) row->upgrade = level;
  }
  return itemFields(costumes, upgrades);
}

}  // namespace

// The number given to mergePerLevel caps what the cloud can bring in: STAR_COUNT for stars,
// LARGEST_AMOUNT for scores.
constexpr std::array<RecordKind, 5> RECORD_KINDS{{
    {Record::Score, "Score", "score", false, perLevelFields<&LevelResult::score>,
     mergePerLevel<&LevelResult::score, LARGEST_AMOUNT>},
    {Record::Stars, "Stars", "stars", false, perLevelFields<&LevelResult::stars>,
     mergePerLevel<&LevelResult::stars, STAR_COUNT>},
    {Record::Level, "Level", "level", true, localLevelFields, mergeLevel},
    {Record::Profile, "Profile", "profile", false, profileFields, mergeProfile},
    {Record::Items, "Items", "items", false, localItemFields, mergeItems},
}};

Json levelField(int level, double value) {
  return {{levelFieldName(level), wholeInRange(value, 0, LARGEST_AMOUNT)}};
}

Json levelFields(int level, int levelUnlocked) {
  return {{"level", level}, {"level_unlocked", levelUnlocked}};
}

Json resetFields(const RecordKind& kind) {
  // A reset leaves the profile record alone, so a grant still waiting there is kept.
  if (kind.record == Record::Profile) return {};
  // Starting from 0 also lists upgrades at level 0, which the usual list leaves out. Costumes are
  // not among the fields.
  if (kind.record == Record::Items) return {{"upgrades", upgradeList(localUpgrades(0))}};
  return kind.localFields();
}

std::optional<int> readLevel(const Json& fields, std::string_view name) {
  // Brought into the range of existing levels, so the result can index levelValues: a 0 from the
  // cloud reads as level 1.
  return readWhole(fields, name, 1, levelValues.size());
}

std::vector<std::string> table_join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::ranges::sort(a);
  // std::unique drops only neighbouring duplicates, which is why the list is sorted first.
  a.erase(std::unique(a.begin(), a.end()), a.end());
  return a;
}

Upgrades upgrades_table_join(Upgrades a, const Upgrades& b) {
  // An id missing from the first map enters at 0, so the level from the second one wins if it is
  // higher.
  for (const auto& [id, level] : b) a[id] = std::max(a[id], level);
  return a;
}

}  // namespace cloud
