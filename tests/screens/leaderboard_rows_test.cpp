/*
 * Checks how a board, which may know only some ranks, becomes the five rows on screen. boardOf()
 * builds boards with a chosen range of ranks, and the tests look at which rank comes first and at
 * the text of each row.
 */
#include "screens/panels/leaderboard_rows.h"

#include <gtest/gtest.h>

#include "online/gamecenter.h"

namespace {

gamecenter::Board boardOf(int firstRank, int lastRank, std::optional<int> player) {
  gamecenter::Board board{.localPlayerRank = player};
  for (int rank = firstRank; rank <= lastRank; ++rank) {
    board.entries[rank] = {.score = 1000.0 - rank, .name = "Ada"};
  }
  return board;
}

TEST(LeaderboardRows, TheWindowSurroundsThePlayerAsFarAsTheBoardAllows) {
  // Rank 10 is centred in 8 to 12. If the board ends at 11 or 10, the window moves up to start at
  // 7 or 6, even where entries are missing. It never starts above rank 1, and without a player it
  // shows the last five.
  const std::pair<gamecenter::Board, int> firstRanks[] = {{boardOf(1, 9, 2), 1},
                                                          {boardOf(8, 12, 10), 8},
                                                          {boardOf(8, 11, 10), 7},
                                                          {boardOf(8, 10, 10), 6},
                                                          {boardOf(1, 20, std::nullopt), 16},
                                                          {{}, 1}};
  for (const auto& [board, first] : firstRanks) {
    const auto rows = leaderboardRows(board);
    EXPECT_EQ(rows.front().rank, first);
    EXPECT_EQ(rows.back().rank, first + 4);
  }
}

TEST(LeaderboardRows, MarksThePlayerFillsGapsAndCutsLongNamesBetweenCharacters) {
  auto board = boardOf(7, 10, 10);
  board.entries[7].name.reset();
  board.entries[8].name = "Александра Фёдорова";
  board.entries[9].name = "%s {DIAMOND} 26 bytes long";
  board.entries[10].name = "Twenty-two bytes long!";

  // Names of up to 26 bytes stay whole; longer ones keep at most 25 and gain dots. The "(ME) "
  // counts too: 5 + 22 = 27.
  const std::vector<LeaderboardRow> expected{{6, "", 0},
                                             {7, "...", 993},
                                             {8, "Александра Фё...", 992},
                                             {9, "%s {DIAMOND} 26 bytes long", 991},
                                             {10, "(ME) Twenty-two bytes lon...", 990}};
  EXPECT_EQ(leaderboardRows(board), expected);

  // The second space moves the 25th byte into the middle of a two-byte letter, so the cut falls
  // back to 24.
  board.entries[8].name = "Александра  Фёдорова";
  EXPECT_EQ(leaderboardRows(board)[2].name, "Александра  Ф...");
}

}  // namespace
