// The game service: signing in, two leaderboards and five achievements.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace gamecenter {

enum class Achievement { FinishFirstLevel, PlayAsGirl, SkipObjective, CatchComet, FiftyPlanets };

// The part of a leaderboard that has been loaded.
struct Board {
  struct Entry {
    double score = 0;
    std::string playerID;
    std::optional<std::string> name;
  };

  std::map<int, Entry> entries;  // By rank.
  std::optional<int> localPlayerRank;
};

void init();

// The game's own belief, and what the service says.
bool loggedIntoGC();
bool isUserConnected();

void gameNetworkLogin();
// A sign-in that the player asked for.
void connectToGamecenter();
void logout();

// Submits the score to the present mode's leaderboard if it beats the best known.
void setHighScore(double score);
void unlockAchievement(Achievement achievement);

// A board is reloaded at most once a minute, unless forced.
void loadGlobalScoresInfinity(bool force = false);
void loadFriendScoresInfinity(bool force = false);
// Null unless the board's last load is complete.
const Board* getGlobalHighscoresInfinity();
const Board* getFriendHighscoresInfinity();
double getPlayerHighscoreInfinity();

void showLeaderboards();
void showAchievements();

}  // namespace gamecenter
