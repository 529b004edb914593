// Gathers the whole state of the game into one record, and puts a loaded record back.
#include <fmt/format.h>

#include "app/app.h"
#include "app/save_checks.h"
#include "core/log.h"
#include "core/save/save_files.h"
#include "gameplay/game.h"
#include "gameplay/rules.h"
#include "shop/iap_list.h"
#include "state/record_codec.h"
#include "world/bonus.h"
#include "world/level_definitions.h"
#include "world/sim.h"

namespace app {
namespace {

// What a later version of the game has saved and this one has no place for. It goes back into
// every save, so that running an earlier version for a while loses nothing.
struct State {
  std::map<std::string, Json, std::less<>> unknownFields;  // By the key of their record.
  std::vector<LevelResult> laterLevels;
};
constinit ModuleState<State> self;

// --- Gathering ---

Json withUnknownFields(std::string_view key, const auto& live) {
  Json fields = record::write(live);
  const auto unknown = self->unknownFields.find(key);
  if (unknown != self->unknownFields.end()) fields.update(unknown->second);
  return fields;
}

Json objectiveStates() {
  Json states = Json::object();
  for (const Objective& objective : gameObjectives) {
    if (objective.state == ObjectiveState::Idle) continue;
    states[std::string(objective.name())] = record::write(objective.state);
  }
  return states;
}

Json allLevelResults() {
  std::vector<LevelResult> results = levelValues.entries;
  results.insert(results.end(), self->laterLevels.begin(), self->laterLevels.end());
  return record::write(results);
}

void fillSaveTables() {
  playerClass::savePlayerValues();
  planetClass::savePlanetsTable();
  bonusClass::saveBonusTable();
  simClass::prepareSimulationForSave();
  game::saveBackgroundValues();
  game::prepareSaveCameraValues();
  in_app_purchase::saveListOfProductsTable();
}

// --- Restoring the profile ---

// False when the key is missing, or its value did not fit whole.
bool readMember(const Json& saved, std::string_view key, auto& target) {
  const Json* stored = json::member(saved, key);
  return stored && record::read(*stored, target);
}

std::string_view kindOf(const Json& value) {
  return value.is_structured() ? "table" : value.type_name();
}

void warnOfClashes(const Json& saved, std::string_view key, const auto& live) {
  const Json* stored = json::member(saved, key);
  if (!stored) return;
  const Json current = record::write(live);
  for (const auto& field : current.items()) {
    const Json* value = json::member(*stored, field.key());
    if (!value || value->is_null() || kindOf(*value) == kindOf(field.value())) continue;
    G_log->warning(
        fmt::format("LOADING INCOMPATIBLE TYPE - tableValues.{} - loading {} instead of {}",
                    field.key(), kindOf(*value), kindOf(field.value())));
  }
}

// A saved field is taken when it is of its field's type; every other field keeps its value.
void copyTableValues(const Json& saved, std::string_view key, auto& live) {
  const Json* stored = json::member(saved, key);
  if (!stored || !stored->is_object()) return;
  record::read(*stored, live);

  Json& unknown = self->unknownFields[std::string(key)] = *stored;
  auto strikeOut = [&](const auto&... fields) { (unknown.erase(std::string(fields.name)), ...); };
  record::listFields(live, strikeOut);
}

void restoreLevelResults(const Json& saved) {
  self->laterLevels.clear();
  int level = 0;
  for (const Json& stored : json::elements(saved, "levelValues")) {
    LevelResult result;
    record::read(stored, result);
    if (levelValues.contains(++level)) {
      levelValues[level] = result;
    } else {
      self->laterLevels.push_back(result);
    }
  }
}

void restoreProfile(const Json& saved) {
  copyTableValues(saved, "gameValues", gameValues);
  copyTableValues(saved, "optionValues", optionValues);
  readMember(saved, "highScores", highScores);
  readMember(saved, "highScoresNames", highScoresNames);
  readMember(saved, "highScoresInfinity", highScoresInfinity);
  readMember(saved, "highScoresNamesInfinity", highScoresNamesInfinity);
  bringProfileIntoRange();

  if (const Json* products = json::member(saved, "listOfProductsTable")) {
    record::read(*products, listOfProductsTable);
    in_app_purchase::restoreListOfProductsTable();
  }
  replaceUnknownWornItems();
}

void restoreObjectiveStates(const Json& states) {
  for (Objective& objective : gameObjectives) {
    objective.state = ObjectiveState::Idle;
    readMember(states, objective.name(), objective.state);
  }
}

// The older formats hold whole records, but the level data fills in what those leave out.
void restoreOlderObjectives(const Json& objectives) {
  resetObjectives();
  gameSupport::setObjectives(/*afterLoad=*/true);
  for (Objective& objective : gameObjectives) readMember(objectives, objective.name(), objective);
  for (const ObjectiveKind newer : {ObjectiveKind::SpendDiamondsInStore, ObjectiveKind::UseReborn,
                                    ObjectiveKind::HopsWithCharacter}) {
    gameObjectives[newer] = defaultObjective(newer);
  }
}

// --- Restoring the view and the run ---

// A record that is missing or makes no sense leaves its part of the view as it stands.
void restoreView(const Json& saved) {
  game::saveBackgroundValues();
  if (readMember(saved, "gameBackground", gameBackground) && isUsable(gameBackground)) {
    game::restoreBackgroundValues();
  }
  game::prepareSaveCameraValues();
  const Json* camera = json::member(saved, "cameraSaveValues");
  if (camera && record::readCamera(*camera, cameraSaveValues) && isUsable(cameraSaveValues)) {
    game::restoreCameraValues();
  }
}

// The home planet is always rebuilt in the look of the level's sector, whatever it was saved in.
void dressHomePlanet() {
  for (SavedPlanet& planet : planetSaveTable) {
    if (planet.behaviour != Behaviour::Home) continue;
    planet.skin = levelParams.getLevelPlanetSkinName();
    planet.object = levelParams.getLevelPlanetObjectName();
  }
}

void dropRun() {
  resetSavedRun();
  if (game::isRunUnderWay() || isInMenu(MenuStatus::IngameFullStore)) {
    setScreen(MenuStatus::MainMenu);
  }
}

void restoreRun(const Json& saved, std::string_view searchKey) {
  resetSavedRun();
  const bool isWhole = readMember(saved, "player_values", player_values) &&
                       readMember(saved, "planetSaveTable", planetSaveTable) &&
                       readMember(saved, "bonusSaveTable", bonusSaveTable) &&
                       readMember(saved, searchKey, simSaveTable);
  dressHomePlanet();
  if (!isWhole || !isSavedRunPossible()) dropRun();
}

bool hasRequiredRecords(const Json& saved) {
  bool hasAll = json::member(saved, "player_values") != nullptr;
  for (const char* key :
       {"gameValues", "gameObjectives", "planetSaveTable", "bonusSaveTable", "sim"}) {
    if (json::member(saved, key)) continue;
    G_log->add(fmt::format("{} non existent - CRITICAL ERROR", key));
    hasAll = false;
  }
  return hasAll;
}

}  // namespace

Json buildSaveRecord() {
  if (player) fillSaveTables();  // Early in the start-up there is no world yet.
  return {{"gameValues", withUnknownFields("gameValues", gameValues)},
          {"gameObjectives", objectiveStates()},
          {"levelValues", allLevelResults()},
          {"highScores", highScores},
          {"highScoresNames", highScoresNames},
          {"highScoresInfinity", highScoresInfinity},
          {"highScoresNamesInfinity", highScoresNamesInfinity},
          {"optionValues", withUnknownFields("optionValues", optionValues)},
          {"player_values", record::write(player_values)},
          {"planetSaveTable", record::write(planetSaveTable)},
          {"bonusSaveTable", record::write(bonusSaveTable)},
          {"simSaveTable", record::write(simSaveTable)},
          {"gameBackground", record::write(gameBackground)},
          {"cameraSaveValues", record::write(cameraSaveValues)},
          {"listOfProductsTable", record::write(listOfProductsTable)}};
}

void restoreSaveRecord(const Json& saved) {
  warnOfClashes(saved, "gameValues", gameValues);
  warnOfClashes(saved, "optionValues", optionValues);
  restoreLevelResults(saved);
  restoreProfile(saved);
  if (const Json* states = json::member(saved, "gameObjectives")) restoreObjectiveStates(*states);
  gameSupport::setObjectives(/*afterLoad=*/true);
  restoreView(saved);
  restoreRun(saved, "simSaveTable");
}

bool restoreOlderSave(const Json& saved) {
  restoreProfile(saved);
  if (isInMenu(MenuStatus::IngameFullStore)) setScreen(MenuStatus::IngameMenu);
  if (const Json* records = json::member(saved, "gameObjectives")) restoreOlderObjectives(*records);
  restoreView(saved);
  restoreRun(saved, "sim");

  const bool isComplete = hasRequiredRecords(saved);
  if (!isComplete) dropRun();
  return isComplete;
}

void saveState() { serialization::writeSave(buildSaveRecord()); }

bool loadState() {
  const std::optional<serialization::LoadedSave> save = serialization::readNewestSave();
  if (!save) return false;
  if (save->isOlderFormat) return restoreOlderSave(save->record);
  restoreSaveRecord(save->record);
  return true;
}

}  // namespace app
