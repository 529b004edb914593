#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "online/gamecenter.h"
#include "platform/services/game_service.h"

namespace gamecenter {

// The stretch of one leaderboard around the player, with the players' names. A load takes several
// answers of the service: the scores, on iOS in two steps, and then the names not yet known.
class LeaderboardCache : public RefCounted {
 public:
  struct Params {
    std::string leaderboard;
    services::gameService::Scope scope;
    std::function<void(double score)> onOwnScore;
    Action onLoaded;
  };

  explicit LeaderboardCache(Params params) : params_(std::move(params)) {}

  // Does nothing during a load and, unless forced, within a minute of the last complete one.
  void load(bool force);
  // Null unless the last load is complete.
  const Board* board() const { return status_ == Status::Complete ? &board_ : nullptr; }

 private:
  enum class Status { Empty, Loading, Complete, Failed };
  using Step = void (LeaderboardCache::*)();

  void requestScores(int firstRank, int count, Step next);
  void requestWindow();
  void store(const services::gameService::Scores& scores);
  void requestNames();
  // Answers the ids that have no name yet.
  std::vector<std::string> assignPlayerNames();
  void complete();

  Params params_;
  Board board_;
  std::map<std::string, std::string> names_;  // By player id.
  Status status_ = Status::Empty;
  std::optional<std::int64_t> updateTime_;
};

}  // namespace gamecenter
