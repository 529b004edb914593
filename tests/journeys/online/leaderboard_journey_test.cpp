// The game service, with other players already on its boards.
#include <fmt/format.h>

#include "core/config.h"
#include "journeys/online/online_journey.h"
#include "online/gamecenter.h"
#include "platform/services/game_service.h"
#include "platform/storage/files.h"
#include "screens/map/level_map.h"

namespace {

using testing::ElementsAre;

// Writes a file of invented players for the game service, then plays endless runs whose scores
// fall between theirs, so that the player's rank is known beforehand.
class LeaderboardJourney : public OnlineJourney {
 protected:
  // Rival n has rank n of twelve, with 1000 points between ranks. Every third is a friend.
  void launchAmongRivals() {
    launch();
    // Filled in after a first launch, because the board's name is read from systemValues, and
    // stored before `launchAtLevel`.
    Json file;
    for (int rank = 1; rank <= 12; ++rank) {
      file["players"].push_back({{"id", std::to_string(rank)},
                                 {"alias", fmt::format("Rival {}", rank)},
                                 {"isFriend", rank % 3 == 0},
                                 {"scores", {{systemValues.infinityLeaderboard, scoreOf(rank)}}}});
    }
    files::replace(files::pathFor(services::gameService::FILE_NAME, files::Directory::Documents),
                   file.dump());
    launchAtLevel(levelParams.infinity.unlock_in_level);
  }

  // Rank 1 has 12000 points, rank 9 has 4000 and rank 12 has 1000. Adding 500 to a rival's score
  // beats that rival but not the one above.
  static double scoreOf(int rank) { return (13 - rank) * 1000; }

  // A missing board gives an empty list, so a comparison fails with a message instead of a crash.
  static std::vector<int> ranksOf(const gamecenter::Board* board) {
    std::vector<int> ranks;
    if (!board) return ranks;
    for (const auto& [rank, entry] : board->entries) ranks.push_back(rank);
    return ranks;
  }

  void runEndlessly(double score) {
    openMap();
    G_comMap->centreOn(loadMapLayout().sectors[1]);
    startRun("infinity");
    finishRunWith(score);
    settle();
  }

  void closePage() {
    press("native.1");
    settle();
  }
};

TEST_F(LeaderboardJourney, OnAndroidThePlayerConnectsOnceAndTakesTheirPlace) {
  launchAmongRivals();
  EXPECT_FALSE(gamecenter::loggedIntoGC());
  EXPECT_FALSE(gamecenter::getGlobalHighscoresInfinity());
  choose("options");
  choose("signIn");
  settle();
  // Signing in has to outlast the launch, so the check comes after a restart.
  restart();
  ASSERT_TRUE(gamecenter::loggedIntoGC());

  // The score is 4500: below Rival 8 with 5000 and above Rival 9 with 4000, hence rank 9. Among
  // friends only Rivals 3 and 6 have more, hence rank 3.
  runEndlessly(scoreOf(9) + 500);
  const gamecenter::Board* global = gamecenter::getGlobalHighscoresInfinity();
  const gamecenter::Board* friends = gamecenter::getFriendHighscoresInfinity();
  ASSERT_TRUE(global && friends);
  EXPECT_EQ(global->localPlayerRank, 9);
  EXPECT_EQ(friends->localPlayerRank, 3);
  choose("board.all");
  step(60);
  EXPECT_TRUE(showsText("Rival 8") && showsText("Rival 10") && !showsText("Rival 6"));
  choose("board.friends");
  step(60);
  EXPECT_TRUE(showsText("Rival 6") && !showsText("Rival 8"));

  choose("board");
  ASSERT_TRUE(waitForControl("native.1"));
  EXPECT_TRUE(showsText("1. Rival 1") && showsText("9. Player"));
  EXPECT_TRUE(showsText(getTranslation("leaderboard_story")));
}

TEST_F(LeaderboardJourney, OnIosTheBoardHoldsTheLeaderAndAWindow) {
  options.platform = host::Platform::Ios;
  launchAmongRivals();
  ASSERT_TRUE(gamecenter::loggedIntoGC());
  // On iOS no sign-in is needed, and a player without a score gets the top of the board.
  EXPECT_THAT(ranksOf(gamecenter::getGlobalHighscoresInfinity()), ElementsAre(1, 2, 3, 4, 5, 6));

  runEndlessly(scoreOf(10) + 500);
  restart();
  settle();
  // With 3500 points the player is tenth. The board holds the leader, then two places on either
  // side of the player.
  EXPECT_THAT(ranksOf(gamecenter::getGlobalHighscoresInfinity()), ElementsAre(1, 8, 9, 10, 11, 12));
  EXPECT_EQ(gamecenter::getPlayerHighscoreInfinity(), scoreOf(10) + 500);

  gamecenter::loadGlobalScoresInfinity();
  EXPECT_TRUE(gamecenter::getGlobalHighscoresInfinity()) << "reloaded within the minute";
  gamecenter::loadGlobalScoresInfinity(/*force=*/true);
  // Forcing a reload drops the board at once. No step has passed, so the new answer cannot be in
  // yet.
  EXPECT_FALSE(gamecenter::getGlobalHighscoresInfinity());
}

TEST_F(LeaderboardJourney, AnAchievementEarnedWhileSignedOutShowsAfterConnecting) {
  launchAtLevel(1);
  passLevel(1);
  // The achievement must survive a launch before there is anyone to report it to.
  restart();
  choose("options");
  choose("signIn");
  choose("achievements");
  ASSERT_TRUE(waitForControl("native.1"));
  // Just one entry is unlocked, so nothing was granted by mistake.
  EXPECT_EQ(std::ranges::count(texts(), getTranslation("achievement_unlocked")), 1);
  closePage();
  EXPECT_TRUE(menu::isMenuActive());
}

}  // namespace
