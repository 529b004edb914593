/*
 * Turns the JSON of the level file into a complete `LevelParams`, or throws at the first mistake.
 * `read` takes sectors and named kinds first, because the levels look up both, then the levels in
 * order, each after the first starting from values of the one before. Objects are read through an
 * `Entry`, which finds a field, converts it with the matching `convert` and remembers that it was
 * asked for, so that leftovers can be refused. The rules that span the campaign run last, on the
 * finished data.
 */
#include "world/level_file.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/base/asset_error.h"

namespace levelFile {
namespace {

using KindsByName = std::map<std::string, PlanetKind>;

// Each `convert` answers whether the value had the right form.
bool convert(const Json& value, double& out) {
  if (value.is_number()) out = value.get<double>();
  return value.is_number();
}

bool convert(const Json& value, int& out) {
  // A number written with a decimal point, such as 3.0, is refused.
  if (value.is_number_integer()) out = value.get<int>();
  return value.is_number_integer();
}

bool convert(const Json& value, std::string& out) {
  if (value.is_string()) out = value.get<std::string>();
  return value.is_string();
}

template <TextEnum E>
bool convert(const Json& value, E& out) {
  // Text that names no value of the enum leaves `out` alone and counts as the wrong form.
  const auto known = value.is_string() ? fromText<E>(value.get<std::string>()) : std::nullopt;
  if (known) out = *known;
  return known.has_value();
}

template <class T>
bool convert(const Json& value, std::optional<T>& out) {
  return convert(value, out.emplace());
}

template <class List>
bool convertElements(const Json& value, List& out) {
  // An empty list is refused, so a list that is given has something to draw from. The size test
  // matters for arrays of fixed length, such as the `STAR_COUNT` scores.
  if (!value.is_array() || value.empty() || value.size() != out.size()) return false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!convert(value[i], out[i])) return false;
  }
  return true;
}

template <class T, std::size_t N>
bool convert(const Json& value, std::array<T, N>& out) {
  return convertElements(value, out);
}

template <class T>
bool convert(const Json& value, std::vector<T>& out) {
  // A value that is no array also has a size, 1 for a number; `convertElements` then refuses it.
  out.resize(value.size());
  return convertElements(value, out);
}

bool convert(const Json& value, Color& out) {
  std::array<int, 3> bytes{};
  if (!convert(value, bytes)) return false;
  out = Color::bytes(bytes[0], bytes[1], bytes[2]);
  return true;
}

enum class Presence { Required, Optional };

// One object of the file. It notes which fields were asked for, because a misspelt field would
// otherwise quietly inherit its value.
class Entry {
 public:
  const Place place;

  Entry(const Json& object, Place where) : place(std::move(where)), object_(object) {}

  const Json* find(const std::string& field, Presence presence = Presence::Required) {
    known_.insert(field);
    const Json* value = json::member(object_, field);
    place.require(value || presence == Presence::Optional, field, "is missing");
    return value;
  }

  // Leaves `out` alone when an optional field is not given.
  template <class T>
  bool read(const std::string& field, T& out, Presence presence = Presence::Required) {
    const Json* value = find(field, presence);
    // The type of `out` picks the overload, which must be declared above this class to be found.
    if (value && !convert(*value, out)) place.fail(field, "cannot be " + json::encode(*value));
    return value != nullptr;
  }

  void rejectUnknownFields() const {
    // Must follow the last `read` of the entry, since a field not asked for by then is refused.
    for (const auto& item : object_.items()) {
      place.require(known_.contains(item.key()), item.key(), "is not a field of this entry");
    }
  }

 private:
  const Json& object_;
  std::set<std::string> known_;
};

Sector readSector(Entry entry) {
  Sector sector;
  entry.read("name", sector.name);
  entry.read("end_level", sector.end_level);
  entry.read("bg_color", sector.bg_color);
  entry.read("obj_color", sector.obj_color);
  entry.read("obj_gem", sector.obj_gem);
  entry.read("planet_skin", sector.planet_skin);
  entry.read("planet_object", sector.planet_object);
  entry.rejectUnknownFields();
  return sector;
}

PlanetKind readKind(Entry entry) {
  PlanetKind kind;
  entry.read("behaviour", kind.behaviour);
  entry.read("skin", kind.skin);
  // `object_pct` is asked for only beside `object`; given alone, it is refused as an unknown
  // field.
  if (entry.read("object", kind.object, Presence::Optional)) {
    entry.read("object_pct", kind.object_pct);
  }
  entry.rejectUnknownFields();
  checkPlanetKind(kind, entry.place);
  return kind;
}

void readKindList(Entry& entry, const std::string& field, std::vector<PlanetKind>& list,
                  const KindsByName& kinds, Presence presence) {
  std::vector<std::string> names;
  // Without the field the inherited list stays. A given list replaces it whole and adds nothing to
  // it.
  if (!entry.read(field, names, presence)) return;
  list.clear();
  for (const std::string& name : names) {
    entry.place.require(kinds.contains(name), field, "names the unknown kind " + name);
    list.push_back(kinds.at(name));
  }
}

void readRanges(Entry& entry, const std::string& prefix, StepRanges& ranges, Presence presence) {
  const auto readRange = [&](const char* suffix, double& low, double& high) {
    // Starts from the present values, so an absent optional range is written back unchanged. The
    // two bounds may be equal: 50 to 50 passes, 0 to 50 does not.
    std::array bounds{low, high};
    entry.read(prefix + suffix, bounds, presence);
    low = bounds[0];
    high = bounds[1];
    entry.place.require(low > 0 && low <= high, prefix + suffix, "must rise from above 0");
  };
  readRange("_speed", ranges.speed_min, ranges.speed_max);
  readRange("_radius", ranges.radius_min, ranges.radius_max);
  readRange("_dist", ranges.dist_min, ranges.dist_max);
}

void readGeneration(Entry& entry, Generation& record, const KindsByName& kinds, Presence presence) {
  const auto readChance = [&](const std::string& field, double& chance) {
    entry.read(field, chance, presence);
    entry.place.require(chance >= 0 && chance <= 1, field, "must lie between 0 and 1");
  };
  readKindList(entry, "planet_kind", record.planet_kind, kinds, presence);
  readKindList(entry, "grav_kind", record.grav_kind, kinds, presence);
  entry.read("bonus_kind", record.bonus_kind, presence);
  readChance("saving_pct", record.saving_pct);
  readChance("magnet_pct", record.magnet_pct);
  readChance("gravitron_pct", record.gravitron_pct);
  readChance("moving_pct", record.moving_pct);
  readChance("comet_pct", record.comet_pct);
  readRanges(entry, "distanceZero", record.distanceZero, presence);
  readRanges(entry, "distanceMax", record.distanceMax, presence);
}

void readGoal(Entry& entry, Level& level) {
  // Nothing in this group is inherited: an optional field that a level omits here stays empty, and
  // `checkExtraFields` later tests the objective's terms against the objective.
  entry.read("objective", level.objective);
  entry.read("param", level.param);
  entry.read("star_scores", level.star_scores);
  entry.read("seconds", level.seconds, Presence::Optional);
  entry.read("bonusKind", level.bonusKind, Presence::Optional);
  entry.read("planetKind", level.planetKind, Presence::Optional);
  entry.read("param2", level.param2, Presence::Optional);
  entry.read("tutorial", level.tutorial, Presence::Optional);
}

// A chance of 1 serves the level's own subject; a level after it that gives no chance of its own
// would quietly be about the same thing.
void checkNoCertaintyFlows(Entry& entry, const Level& previous) {
  const std::pair<const char*, double Generation::*> chances[] = {
      {"saving_pct", &Generation::saving_pct},
      {"magnet_pct", &Generation::magnet_pct},
      {"comet_pct", &Generation::comet_pct},
  };
  for (const auto& [field, chance] : chances) {
    // After a level with a `comet_pct` of 1, a level that gives 0.1 or even 1 passes and one that
    // omits the field fails. That is why the field is looked up and not the resulting value.
    entry.place.require(previous.*chance < 1 || entry.find(field, Presence::Optional), field,
                        "of 1 flows on from the level before, so give it again");
  }
}

// The level that follows those of the campaign so far, and inherits from the last of them.
Level readNextLevel(const Json& object, const LevelParams& campaign, const KindsByName& kinds) {
  const int number = campaign.levels.size() + 1;
  Entry entry(object, Place::ofLevel(number));
  int statedNumber = 0;
  entry.read("level", statedNumber);
  // The stated number is only a check, as the position in the file decides. A row left out,
  // doubled or moved shows up here.
  entry.place.require(statedNumber == number, "level", "must count on from the level before");

  Level level;
  level.sector_index = 1;
  if (number > 1) {
    const Level& previous = campaign.levels[number - 1];
    // Only the `Generation` part is copied, so objective, star scores and tutorial are not
    // inherited.
    static_cast<Generation&>(level) = previous;
    level.timerAdd = previous.timerAdd;
    // If sector 1 ends at level 8, level 9 gets sector 2 and level 10 copies it.
    level.sector_index = previous.sector_index + (campaign.isLastLevelInSector(number - 1) ? 1 : 0);
  }
  // Levels past the end of the last sector stop here, before a sector that does not exist is
  // looked up.
  entry.place.require(campaign.sectors.contains(level.sector_index), "level", "lies in no sector");

  const Presence inherited = number > 1 ? Presence::Optional : Presence::Required;
  readGoal(entry, level);
  readGeneration(entry, level, kinds, inherited);
  entry.read("timerAdd", level.timerAdd, inherited);
  entry.rejectUnknownFields();
  if (number > 1) checkNoCertaintyFlows(entry, campaign.levels[number - 1]);
  return level;
}

InfinityRecord readInfinity(Entry entry, const KindsByName& kinds) {
  InfinityRecord record;
  // The endless mode has no record to inherit from, so each of these fields has to be given.
  readGeneration(entry, record, kinds, Presence::Required);
  entry.read("unlock_in_level", record.unlock_in_level);
  entry.rejectUnknownFields();
  return record;
}

}  // namespace

Place Place::ofLevel(int number) { return {fmt::format("level {}", number)}; }

void Place::fail(std::string_view field, std::string_view problem) const {
  // Reads, for example: level 12: "param" must be above 0.
  throw AssetError(NAME, fmt::format("{}: \"{}\" {}", name, field, problem));
}

void Place::require(bool holds, std::string_view field, std::string_view problem) const {
  if (!holds) fail(field, problem);
}

LevelParams read(const Json& file) {
  Entry root(file, {"top level"});
  LevelParams campaign;
  // A missing field throws inside `find`, so the pointer is never null here.
  for (const Json& row : *root.find("sectors")) {
    const Place place{fmt::format("sector {}", campaign.sectors.size() + 1)};
    campaign.sectors.entries.push_back(readSector({row, place}));
  }
  KindsByName kinds;
  for (const auto& kind : root.find("kinds")->items()) {
    kinds[kind.key()] = readKind({kind.value(), {"kind " + kind.key()}});
  }
  for (const Json& level : *root.find("levels")) {
    // Each level must be appended before the next row is read, for `readNextLevel` takes both its
    // number and the inherited values from this list.
    campaign.levels.entries.push_back(readNextLevel(level, campaign, kinds));
  }
  campaign.infinity = readInfinity({*root.find("infinity"), {"infinity"}}, kinds);
  root.rejectUnknownFields();
  checkCampaign(campaign);
  return campaign;
}

}  // namespace levelFile
