// Putting the player's profile into a known state.

#include "core/config.h"
#include "gameplay/game.h"
#include "gameplay/rules.h"
#include "gameplay/scene_fades.h"
#include "online/cloud_sync.h"
#include "platform/host/host.h"
#include "platform/host/random.h"
#include "shop/iap_list.h"
#include "world/level_definitions.h"

namespace game {
namespace {

// Gives the listed fields of `gameValues` the values that they have in a new record.
template <class... Fields>
void resetFields(Fields... fields) {
  // A fresh record supplies the values, so the defaults are written down only in `GameValues` and
  // cannot drift from a copy here.
  const GameValues defaults;
  ((gameValues.*fields = defaults.*fields), ...);
}

void resetLifetimeRecords() {
  resetFields(&GameValues::totalScore, &GameValues::spendDiamondsInStore, &GameValues::useReborn,
              &GameValues::globalScore, &GameValues::globalHops, &GameValues::globalPlaytime,
              &GameValues::globalGamesPlayed, &GameValues::globalSavingStarUsed,
              &GameValues::maxCleanups, &GameValues::maxChains, &GameValues::maxHops,
              &GameValues::maxPlaytime, &GameValues::localPlayerName);
  resetHighScores();
}

// Wipes the results, then gives each level below the frontier a random number of stars and the
// score threshold that goes with it: 2 stars take `star_scores[1]`. A frontier of 1 leaves the
// results empty.
void inventResultsBelow(int frontier) {
  for (LevelResult& result : levelValues) result = {};
  for (int level = 1; level < frontier; ++level) {
    const int stars = rng::between(1, STAR_COUNT);
    const auto& thresholds = levelParams.levels[level].star_scores;
    levelValues[level] = {.score = thresholds[static_cast<std::size_t>(stars) - 1], .stars = stars};
  }
}

void wearDefaultCharacter() {
  resetFields(&GameValues::player_skin, &GameValues::player_head,
              &GameValues::player_head_attachment);
  // The keys must be back at their defaults by now, as they pick the rows to mark. The figures are
  // not redrawn here; `dressCharacter` does that from the same keys.
  iap_list::product(gameValues.player_skin).state = Ownership::Worn;
  iap_list::product(gameValues.player_head).state = Ownership::Worn;
}

// Character items stay owned.
void resetProfileIAPListValues() {
  // An empty upgrade level or stock stays empty, so a row that has no such value does not gain
  // one.
  for (Product& row : iap_list::listOfProducts()) {
    if (row.upgrade) row.upgrade = 0;
    if (row.bought) row.bought = 0;
    if (row.usedOnce) row.usedOnce = false;
  }
  for (const char* key : {productKey::FACEBOOK_LIKE, productKey::TWITTER_FOLLOW}) {
    if (Product* row = iap_list::find(key)) row->disabled = false;
  }
}

void resetPromptsAndDailyCounts() {
  resetFields(&GameValues::appRated, &GameValues::parent, &GameValues::storeTab,
              &GameValues::storeTabYPos, &GameValues::showGamecenterLogin,
              &GameValues::infinityHighScoreReached, &GameValues::shareResultTime,
              &GameValues::shareResultNotif, &GameValues::storyStartedAtDateCount,
              &GameValues::infinityStartedAtDateCount);
  // Eight digits with the year first, so two such strings sort in the order of their days.
  gameValues.gamesStartedDate = today();
}

void resetWallet() {
  gameValues.diamonds =
      isPaidVersion ? gameParams.diamondsDefaultPaid : gameParams.diamondsDefaultFree;
  // A debug build of the free version starts with an empty wallet and in silence, whatever the
  // default amount is.
  if (isDebug && !isPaidVersion) {
    gameValues.diamonds = 0;
    optionValues.music_on = optionValues.sound_on = 0;
  }
}

void resetLevel(int level) {
  resetFields(&GameValues::tutorialShow, &GameValues::tutorialFlyAway, &GameValues::tutorialTimeOut,
              &GameValues::tutorialRebornShown, &GameValues::levelStartedToCompleteCount);
  gameValues.level = gameValues.levelSelected = gameValues.levelUnlocked = level;
  gameSupport::nebulaColorReset();
  gameSupport::setObjectives();
}

}  // namespace

std::string today() { return host::formatLocalTime("%Y%m%d"); }

// Without a level this is a full reset to level 1. With one, say 5, the lifetime records and high
// scores are kept, levels 1 to 4 get invented results, and 5 becomes the current, selected and
// highest unlocked level.
void resetProfile(std::optional<int> level) {
  if (!level) resetLifetimeRecords();
  inventResultsBelow(level.value_or(1));
  wearDefaultCharacter();
  resetProfileIAPListValues();
  resetPromptsAndDailyCounts();
  resetWallet();
  resetLevel(level.value_or(1));
  // Has to follow `resetProfileIAPListValues`: it computes the game parameters from the upgrade
  // levels, and run earlier it would use those of the old profile.
  gameSupport::setGameParamsBasedOnIAP();
  if (isDebug) G_sync->syncDataToServer();
}

}  // namespace game
