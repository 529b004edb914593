/*
 * Loads a small part of one leaderboard, the top and the player's surroundings, and puts names to
 * its entries. load() starts a chain in which each answer triggers the next step: scores, on iOS a
 * second range of scores, then names that are not yet known, and at last complete(). status_
 * guards the chain, so only one load runs at a time, and any failure on the way ends it as Failed.
 */
#include "online/leaderboard_cache.h"

#include <algorithm>

#include "core/config.h"
#include "core/log.h"
#include "platform/host/host.h"

namespace gamecenter {
namespace {

namespace service = services::gameService;

constexpr int RELOAD_SECONDS = 60;
constexpr int LEADERS = 1;
constexpr int NEIGHBOURS = 2;  // On each side of the player.
constexpr int WINDOW_SIZE = 2 * NEIGHBOURS + 1;

}  // namespace

void LeaderboardCache::load(bool force) {
  // updateTime_ is set only by complete(), so a failed first load can be repeated at once. After a
  // load completed at second 1000, a call at 1045 returns and one at 1060 loads again. Even a
  // forced call waits its turn while a load is running.
  const bool isFresh = updateTime_ && host::epochSeconds() - *updateTime_ < RELOAD_SECONDS;
  if (status_ == Status::Loading || (isFresh && !force)) return;
  status_ = Status::Loading;
  if (isIos) {
    requestScores(1, LEADERS, &LeaderboardCache::requestWindow);
  } else {
    requestScores(1, WINDOW_SIZE, &LeaderboardCache::requestNames);
  }
}

void LeaderboardCache::requestScores(int firstRank, int count, Step next) {
  const service::ScoreQuery query{.leaderboard = params_.leaderboard,
                                  .scope = params_.scope,
                                  .firstRank = firstRank,
                                  .count = count,
                                  .isCentred = !isIos};
  // The captured Ref keeps the cache alive until the answer comes, even if a new sign-in has
  // replaced it meanwhile.
  service::loadScores(query, [cache = Ref(this), next](const auto& scores) {
    if (!scores) {
      cache->status_ = Status::Failed;
      return;
    }
    cache->store(*scores);
    std::invoke(next, *cache);
  });
}

// On iOS the service cannot centre a range, so the first answer has to tell the player's rank.
void LeaderboardCache::requestWindow() {
  // Never starts above rank 2, since the leader is loaded already. Rank 10 gives ranks 8 to 12,
  // while rank 1, or no rank at all, gives 2 to 6.
  const int firstRank = std::max(board_.localPlayerRank.value_or(0) - NEIGHBOURS, LEADERS + 1);
  requestScores(firstRank, WINDOW_SIZE, &LeaderboardCache::requestNames);
}

void LeaderboardCache::store(const service::Scores& scores) {
  for (const service::Score& score : scores.entries) {
    board_.entries[score.rank] = {score.value, score.playerID};
  }
  if (const auto& own = scores.localPlayerScore) {
    // The player's own score may lie outside the requested range, so it is entered separately. If
    // it lies inside, the same rank is simply overwritten.
    board_.entries[own->rank] = {own->value, own->playerID};
    board_.localPlayerRank = own->rank;
    params_.onOwnScore(own->value);
  }
}

void LeaderboardCache::requestNames() {
  const std::vector<std::string> missing = assignPlayerNames();
  if (missing.empty()) return complete();

  service::loadPlayers(missing, [cache = Ref(this)](const std::vector<service::Player>& players) {
    for (const service::Player& player : players) cache->names_[player.playerID] = player.alias;
    // Names are looked up once per load. If some are still missing, the load fails rather than
    // asking again for ever.
    if (cache->assignPlayerNames().empty()) return cache->complete();
    G_log->add("ERROR - assignPlayerNames was called many times");
    cache->status_ = Status::Failed;
  });
}

// Fills in the names known from this or earlier loads, and returns the ids of the rest. An empty
// result means that the board is ready.
std::vector<std::string> LeaderboardCache::assignPlayerNames() {
  std::vector<std::string> missing;
  for (auto& [rank, entry] : board_.entries) {
    if (const auto known = names_.find(entry.playerID); known != names_.end()) {
      entry.name = known->second;
    } else {
      missing.push_back(entry.playerID);
    }
  }
  return missing;
}

void LeaderboardCache::complete() {
  status_ = Status::Complete;
  updateTime_ = host::epochSeconds();
  // Called last, so that a listener already finds the load marked as complete.
  params_.onLoaded();
}

}  // namespace gamecenter
