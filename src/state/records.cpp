/*
 * Defines the global records that the game and its save share, and puts them back to their
 * defaults. `resetRecords` clears profile and run alike and calls the two narrower resets, which
 * can also be used alone. The content size is not touched by any of them.
 */
#include "state/records.h"

#include "platform/host/host.h"
#include "state/game_objectives.h"
#include "state/game_params.h"
#include "state/game_values.h"
#include "state/saved_run.h"

GameValues gameValues;
GameParams gameParams;
OptionValues optionValues;
NumberedList<LevelResult> levelValues;

std::vector<double> highScoresInfinity;
std::vector<std::string> highScoresNamesInfinity;
std::vector<double> highScores;
std::vector<std::string> highScoresNames;

bool is_confirm_shown;
bool is_parental_shown;
double CONTENT_WIDTH;
double CONTENT_HEIGHT;

SavedPlayer player_values;
std::vector<SavedPlanet> planetSaveTable;
std::vector<SavedBonus> bonusSaveTable;
SearchState simSaveTable;
SavedBackground gameBackground;
SavedCamera cameraSaveValues;
std::map<std::string, SavedProduct> listOfProductsTable;

void resetRecords() {
  gameValues = {};
  // Has to follow the line above, which would wipe it. The date is kept as eight digits: year,
  // month, day.
  gameValues.gamesStartedDate = host::formatLocalTime("%Y%m%d");
  gameParams = {};
  optionValues = {};
  levelValues = {};
  resetObjectives();
  resetHighScores();
  is_confirm_shown = is_parental_shown = false;

  resetSavedRun();
  gameBackground = {};
  cameraSaveValues = {};
  listOfProductsTable.clear();
}

void resetHighScores() {
  // `assign` also restores the length, whatever the list held before.
  highScoresInfinity.assign(HIGH_SCORE_COUNT, 0);
  highScoresNamesInfinity.assign(HIGH_SCORE_COUNT, UNKNOWN_PLAYER_NAME);
  highScores = highScoresInfinity;
  highScoresNames = highScoresNamesInfinity;
}

void resetSavedRun() {
  player_values = {};
  planetSaveTable.clear();
  bonusSaveTable.clear();
  simSaveTable = {};
}
