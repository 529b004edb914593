/*
 * Exercises the game service against its saved file, with no real opponent involved. A test seeds
 * players, starts the service as a fresh launch would, submits scores and reads back the
 * five-entry window around the local player. What survives from one start() to the next is what
 * the service has saved.
 */
#include "platform/services/game_service.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "support/engine_fixture.h"

namespace services::gameService {
namespace {

using testing::ElementsAre;

class GameServiceTest : public EngineTest {
 protected:
  void start(bool hasDeviceAccount = false) {
    relaunch();
    init(hasDeviceAccount, [] {});
  }

  // Players "p1" to "p9" with 100 to 900 points; those with even numbers are friends.
  static void seedPlayers() {
    nlohmann::json file;
    for (int number = 1; number <= 9; ++number) {
      file["players"].push_back({{"id", "p" + std::to_string(number)},
                                 {"isFriend", number % 2 == 0},
                                 {"scores", {{"board", number * 100}}}});
    }
    // Written before start(), so that the launched service finds the players already in its own
    // file.
    files::write(files::pathFor(FILE_NAME, files::Directory::Documents), file.dump());
  }

  std::vector<std::string> window(Scope scope) {
    std::vector<std::string> ids;
    loadScores({.leaderboard = "board", .scope = scope, .count = 5, .isCentred = true},
               [&](const std::optional<Scores>& scores) {
                 for (const Score& score : scores.value().entries) ids.push_back(score.playerID);
               });
    // The callback fills a local by reference, so the scores have to arrive within this step,
    // before the function returns.
    step();
    return ids;
  }
};

TEST_F(GameServiceTest, RemembersWhetherThePlayerConnected) {
  start();
  EXPECT_FALSE(isConnected());
  connect();
  start();
  EXPECT_TRUE(isConnected());
  signOut();
  start();
  EXPECT_FALSE(isConnected());
  start(/*hasDeviceAccount=*/true);
  EXPECT_TRUE(isConnected());
}

TEST_F(GameServiceTest, CentresAFullWindowOnThePlayersBest) {
  seedPlayers();
  start(/*hasDeviceAccount=*/true);
  EXPECT_THAT(window(Scope::Global), ElementsAre("p9", "p8", "p7", "p6", "p5"));

  submitScore("board", 50);
  // With 50 points the player ranks tenth and last, so the window slides up to ranks 6 to 10 and
  // stays full.
  EXPECT_THAT(window(Scope::Global), ElementsAre("p4", "p3", "p2", "p1", "local"));

  submitScore("board", 550);
  // A worse score must not replace the best: 550 still counts after the relaunch, between p6 with
  // 600 and p5 with 500.
  submitScore("board", 10);
  start(/*hasDeviceAccount=*/true);
  EXPECT_THAT(window(Scope::Global), ElementsAre("p7", "p6", "local", "p5", "p4"));
  EXPECT_THAT(window(Scope::Friends), ElementsAre("p8", "p6", "local", "p4", "p2"));
}

}  // namespace
}  // namespace services::gameService
