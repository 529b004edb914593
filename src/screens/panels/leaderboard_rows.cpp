/*
 * Turns a leaderboard into a fixed number of rows, from the local lists or from a board of the
 * game service. For a board, firstRank() settles where the window starts and rowAt() looks up one
 * rank after another, so a gap in the board becomes a row without a name rather than a shorter
 * list.
 */
#include "screens/panels/leaderboard_rows.h"

#include <algorithm>

#include "online/gamecenter.h"
#include "platform/base/utf8.h"
#include "state/game_values.h"
#include "state/records.h"

namespace {

constexpr int ROWS_EACH_SIDE = LEADERBOARD_ROWS / 2;
constexpr std::size_t MAX_NAME_BYTES = 26;

// The window moves up by a row for each place below the player's that the board does not hold.
int firstRank(const gamecenter::Board& board) {
  const int lastHeld = board.entries.empty() ? 0 : board.entries.rbegin()->first;
  const int own = board.localPlayerRank.value_or(0);
  const int middle = own > 0 ? own : lastHeld;

  // With ranks 1 to 10 held and the player at 9, this starts at 7, and the missing 11 moves it to
  // 6, so 6 to 10 are listed. An empty board gives -4, which is raised to 1.
  int first = middle - ROWS_EACH_SIDE;
  for (int below = 1; below <= ROWS_EACH_SIDE; ++below) {
    if (!board.entries.contains(middle + below)) --first;
  }
  return std::max(first, 1);
}

std::string shownName(const gamecenter::Board::Entry& entry, bool isPlayer) {
  const std::string name = (isPlayer ? "(ME) " : "") + entry.name.value_or(UNKNOWN_PLAYER_NAME);
  // Counted in bytes with the prefix included, so "(ME) " leaves the player's own name 21 of the
  // 26.
  if (name.size() <= MAX_NAME_BYTES) return name;
  return std::string(utf8::truncate(name, MAX_NAME_BYTES - 1)) + "...";
}

LeaderboardRow rowAt(const gamecenter::Board& board, int rank) {
  const auto held = board.entries.find(rank);
  if (held == board.entries.end()) return {.rank = rank};
  // An empty localPlayerRank equals no rank, so in that case no row is marked as the player's.
  return {rank, shownName(held->second, rank == board.localPlayerRank), held->second.score};
}

}  // namespace

std::vector<LeaderboardRow> localLeaderboardRows() {
  std::vector<LeaderboardRow> rows;
  for (int index = 0; index < LEADERBOARD_ROWS; ++index) {
    rows.push_back({index + 1, highScoresNamesInfinity.at(index), highScoresInfinity.at(index)});
  }
  return rows;
}

std::vector<LeaderboardRow> leaderboardRows(const gamecenter::Board& board) {
  const int first = firstRank(board);
  std::vector<LeaderboardRow> rows;
  for (int index = 0; index < LEADERBOARD_ROWS; ++index) {
    rows.push_back(rowAt(board, first + index));
  }
  return rows;
}
