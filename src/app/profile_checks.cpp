// Brings a loaded profile into range.
#include <algorithm>

#include "app/save_checks.h"
#include "core/global_settings.h"
#include "shop/iap_list.h"
#include "state/game_objectives.h"
#include "state/game_params.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace app {
namespace {

using G = GameValues;

constexpr double LARGEST_COUNT = 999'999'999;

// clang-format off
constexpr std::array COUNTS{
    &G::diamonds, &G::diamondsToAdd, &G::diamondsTaken, &G::score, &G::scoreToAdd, &G::distance,
    &G::playtime, &G::chain, &G::cleanup, &G::chainDone, &G::cleanupDone, &G::magnet, &G::timerAdd,
    &G::levelStartedToCompleteCount, &G::infinityHighScoreReached, &G::storyStartedAtDateCount,
    &G::infinityStartedAtDateCount, &G::globalScore, &G::globalHops, &G::globalPlaytime,
    &G::globalGamesPlayed, &G::globalSavingStarUsed, &G::maxCleanups, &G::maxChains, &G::maxHops,
    &G::maxPlaytime, &G::prev_maxCleanups, &G::prev_maxChains, &G::prev_maxHops,
    &G::prev_maxPlaytime};
// clang-format on
constexpr std::array WHOLE_COUNTS{&G::savingIngame, &G::magnetIngame, &G::rebornUsed,
                                  &G::tutorialFlyAway, &G::tutorialTimeOut};
constexpr std::array LEVELS{&G::level, &G::levelSelected, &G::levelUnlocked};

// Only `value` decides T. Without `type_identity_t`, a double limited by the integer 0 would give
// two answers for T and not compile.
template <class T>
void limit(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  value = std::clamp(value, low, high);
}

void limitGameValues() {
  // Levels count from 1, so the number of levels is itself the highest valid one.
  for (const auto level : LEVELS) limit(gameValues.*level, 1, levelParams.levels.size());
  for (const auto count : COUNTS) limit(gameValues.*count, 0, LARGEST_COUNT);
  // These have a floor but no ceiling: -3 becomes 0, and a large number stays as it is.
  for (const auto count : WHOLE_COUNTS) gameValues.*count = std::max(gameValues.*count, 0);
  // Those that count planets start at -1, as the drop onto the home planet is none.
  for (const Objective& objective : gameObjectives) {
    if (objective.counter) limit(gameValues.*objective.counter, -1, LARGEST_COUNT);
  }
  limit(gameValues.saving, 0, SAVING_IN_USE);
  limit(gameValues.timer, 0, gameParams.timerMax);
}

void limitOptions() {
  // Anything but 1 counts as off, so a stored 7 turns into 0.
  optionValues.music_on = optionValues.music_on == 1;
  optionValues.sound_on = optionValues.sound_on == 1;
  // Valid ids run from 0 to one below the number of languages. Others fall back to the default,
  // since the nearest valid id would be an arbitrary language.
  if (optionValues.languageId < 0 || optionValues.languageId >= std::ssize(languages)) {
    optionValues.languageId = OptionValues().languageId;
  }
}

// Scores and names are matched by index, so both lists get the same length: longer ones are cut,
// and shorter ones are filled up with 0 and the placeholder name.
void limitTopTen(std::vector<double>& scores, std::vector<std::string>& names) {
  scores.resize(HIGH_SCORE_COUNT, 0);
  names.resize(HIGH_SCORE_COUNT, UNKNOWN_PLAYER_NAME);
  for (double& score : scores) limit(score, 0, LARGEST_COUNT);
}

// A null row stands for a key that the shop does not list, and fails both this test and the next.
bool isCostume(const Product* row) { return row && row->skin; }
bool fitsSlot(const Product* row, std::string_view pin) { return row && row->pin == pin; }

}  // namespace

void bringProfileIntoRange() {
  limitGameValues();
  limitOptions();
  for (LevelResult& result : levelValues) {
    limit(result.score, 0, LARGEST_COUNT);
    limit(result.stars, 0, STAR_COUNT);
  }
  limitTopTen(highScores, highScoresNames);
  limitTopTen(highScoresInfinity, highScoresNamesInfinity);
}

// Works in two passes: the worn keys are settled first, and then the shop's rows are made to
// follow them. The references point into `gameValues`, so the second pass sees the replacements.
void replaceUnknownWornItems() {
  std::string& costume = gameValues.player_skin;
  std::string& head = gameValues.player_head;
  std::optional<std::string>& accessory = gameValues.player_head_attachment;
  if (!isCostume(iap_list::find(costume))) costume = productKey::DEFAULT_COSTUME;
  if (!fitsSlot(iap_list::find(head), PIN_HEAD)) head = productKey::DEFAULT_HEAD;
  // Unlike the costume and the head, an accessory may be absent, so an unknown one is taken off
  // and not replaced.
  if (accessory && !fitsSlot(iap_list::find(*accessory), PIN_ACCESSORY)) accessory.reset();

  // The shop has to agree: a head that it does not count as worn would not be drawn.
  for (Product& row : iap_list::listOfProducts()) {
    // The costume and the head become worn whatever state their rows were in.
    if (row.key == costume || row.key == head) {
      row.state = Ownership::Worn;
    } else if (row.state == Ownership::Worn && row.key != accessory) {
      // Only one step down, so that what was worn stays the player's. The accessory's row is left
      // alone; with no accessory the comparison with the empty optional holds for every key, and a
      // worn accessory's row comes down too.
      row.state = Ownership::Owned;
    }
  }
}

}  // namespace app
