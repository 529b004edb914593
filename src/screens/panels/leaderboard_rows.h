// Which five places of a leaderboard the infinity panel lists.
#pragma once

#include <string>
#include <vector>

namespace gamecenter {
struct Board;
}

inline constexpr int LEADERBOARD_ROWS = 5;

struct LeaderboardRow {
  int rank = 0;
  std::string name;
  double score = 0;

  bool operator==(const LeaderboardRow&) const = default;
};

// The head of the local top ten.
std::vector<LeaderboardRow> localLeaderboardRows();
// The places around the player's own, or the last ones loaded when the player has none.
std::vector<LeaderboardRow> leaderboardRows(const gamecenter::Board& board);
