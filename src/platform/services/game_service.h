// The game service, kept on this computer: who is signed in, leaderboards and achievements.
// Answers arrive in a later step, as those of a remote service would.
//
// Everything lives in `FILE_NAME` among the documents, where other players can be added too:
//
//   {"signedIn": true, "achievements": ["comet"],
//    "players": [{"id": "local", "alias": "Player", "scores": {"<board>": 900}},
//                {"id": "ada", "alias": "Ada", "isFriend": true, "scores": {"<board>": 1200}}]}
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/module_state.h"

namespace services::gameService {

inline constexpr char FILE_NAME[] = "game_service.json";

struct Player {
  std::string playerID;
  std::string alias;
};

struct Score {
  int rank = 0;
  double value = 0;
  std::string playerID;
};

enum class Scope { Global, Friends };

struct ScoreQuery {
  std::string leaderboard;
  Scope scope = Scope::Global;
  int firstRank = 1;
  int count = 1;
  bool isCentred = false;  // Around the local player instead, if they are on the board.
};

struct Scores {
  std::vector<Score> entries;
  std::optional<Score> localPlayerScore;
};

// A leaderboard or an achievement, as a screen lists it.
struct Titled {
  std::string id;
  std::string title;
};

// The words of a screen, in the player's language.
struct ScreenTexts {
  std::string title;
  std::string done;
  std::string note;  // Stands in an empty leaderboard, or beside an unlocked achievement.
};

// A device's own account needs no sign-in. Otherwise the player is signed out until they connect.
void init(bool hasDeviceAccount, Action onReady);

// The player's choice, remembered across launches.
void connect();
void signOut();
bool isConnected();
// Succeeds if the player is connected.
void signIn(std::function<void(bool isSignedIn)> listener);

// Unknown players are left out.
void loadPlayers(std::vector<std::string> ids,
                 std::function<void(const std::vector<Player>&)> listener);
// There are no scores while signed out.
void loadScores(ScoreQuery query, std::function<void(const std::optional<Scores>&)> listener);

// A board keeps each player's best.
void submitScore(const std::string& leaderboard, double value);
// Kept even while signed out, since some can be earned only once.
void unlockAchievement(const std::string& id);

void showLeaderboards(const std::vector<Titled>& leaderboards, const ScreenTexts& texts);
void showAchievements(const std::vector<Titled>& achievements, const ScreenTexts& texts);

}  // namespace services::gameService
