/*
 * Connects the game to the platform's game service, and keeps the session state that the
 * leaderboards and achievements depend on. init() leads to onServiceReady(), which either accepts
 * the present connection or asks for a sign-in; both ways end in settleSignIn(). A successful
 * sign-in builds two fresh caches for the infinity leaderboard, global and friends, and starts
 * loading them. Scores are submitted only during a session and only when they beat the best known
 * one.
 */
#include "online/gamecenter.h"

#include <array>

#include "core/config.h"
#include "core/startup.h"
#include "core/text/localization.h"
#include "online/leaderboard_cache.h"
#include "platform/native/native.h"
#include "screens/menu.h"
#include "screens/options/options.h"
#include "screens/panels/infinity_panel.h"
#include "state/game_values.h"

namespace gamecenter {
namespace {

namespace service = services::gameService;

constexpr char INIT_TASK[] = "gamecenterInit";
constexpr char LOGIN_TASK[] = "gamecenterLogin";
constexpr double INIT_TIMEOUT = 4000;
constexpr double LOGIN_TIMEOUT = 6000;

struct AchievementRow {
  const char* id;
  const char* titleKey;
};

// In the order of `Achievement`.
constexpr std::array<AchievementRow, 5> ACHIEVEMENTS{{
    {"first_level", "achievement_first_level"},
    {"girl", "achievement_girl"},
    {"skip_objective", "achievement_skip_objective"},
    {"comet", "achievement_comet"},
    {"fifty_planets", "achievement_fifty_planets"},
}};

// The best scores known since the sign-in.
struct LocalPlayer {
  double score = 0;
  double scoreInfinity = 0;
};

struct State {
  bool loggedIntoGC = false;
  LocalPlayer localPlayer;
  Ref<LeaderboardCache> globalBoard;
  Ref<LeaderboardCache> friendsBoard;
};

constinit ModuleState<State> self;

service::Titled leaderboard(GameMode mode) {
  if (mode == GameMode::Story) {
    return {systemValues.normalLeaderboard, getTranslation("leaderboard_story")};
  }
  return {systemValues.infinityLeaderboard, getTranslation("leaderboard_infinity")};
}

// Both caches watch the infinity leaderboard and differ in scope. Each passes the player's own
// score on to localPlayer, where setHighScore() compares against it.
Ref<LeaderboardCache> newCache(service::Scope scope, Action onLoaded) {
  return makeRef<LeaderboardCache>(LeaderboardCache::Params{
      .leaderboard = leaderboard(GameMode::Infinity).id,
      .scope = scope,
      .onOwnScore = [](double score) { self->localPlayer.scoreInfinity = score; },
      .onLoaded = std::move(onLoaded)});
}

void beginSession() {
  self->globalBoard =
      newCache(service::Scope::Global, [] { G_comInfinityInfo->updateGlobalHighscores(); });
  self->friendsBoard =
      newCache(service::Scope::Friends, [] { G_comInfinityInfo->updateFriendHighscores(); });
  self->localPlayer = {};
  // Must be true before the two loads, which do nothing otherwise. The scores are cleared first,
  // because a load may fill in the player's own.
  self->loggedIntoGC = true;
  loadGlobalScoresInfinity();
  loadFriendScoresInfinity();
}

void settleSignIn(bool isSignedIn) {
  // A sign-in that fails also ends an earlier session.
  self->loggedIntoGC = false;
  if (isSignedIn) beginSession();
  G_optionsClass->refreshButtons();
  // A sign-in can also come from connectToGamecenter(), when there may be no start-up task left to
  // finish.
  if (G_startup->isTaskDefined(LOGIN_TASK)) G_startup->finishTask(LOGIN_TASK);
}

void onSignIn(bool isSignedIn) {
  // Only the first answer is remembered. Later ones leave it alone until connectToGamecenter()
  // clears it.
  if (!gameValues.showGamecenterLogin.has_value()) gameValues.showGamecenterLogin = isSignedIn;
  menu::menu_set_active();
  settleSignIn(isSignedIn);
}

void onServiceReady() {
  // An empty optional does not equal false, so a player who was never asked has not declined.
  // Someone with a stored false is not asked again at start-up, though a connection that exists is
  // still used.
  const bool hasDeclined = gameValues.showGamecenterLogin == false && !isUserConnected();
  if (isIos || hasDeclined) {
    settleSignIn(isUserConnected());
  } else {
    gameNetworkLogin();
  }
  G_startup->finishTask(INIT_TASK);
}

service::ScreenTexts screenTexts(std::string_view titleKey, std::string_view noteKey) {
  return {getTranslation(titleKey), getTranslation("service_screen_done"), getTranslation(noteKey)};
}

// Tells the player when the service's screens cannot be shown.
bool requireSignIn() {
  if (self->loggedIntoGC) return true;
  // The caller gives up after this, so the alert's own callback has to make the menu active again.
  native::showAlert(getTranslation("confirm_offline_label"),
                    getTranslation("confirm_offline_message"), {getTranslation("confirm_ok")},
                    [](std::optional<int>) { menu::menu_set_active(); });
  return false;
}

}  // namespace

void init() {
  G_startup->startTask(INIT_TASK, INIT_TIMEOUT);
  // Started along with the first task, before the service can answer, so that settleSignIn() finds
  // it whichever way the sign-in goes.
  G_startup->startTask(LOGIN_TASK, LOGIN_TIMEOUT);
  service::init(/*hasDeviceAccount=*/isIos, onServiceReady);
}

bool loggedIntoGC() { return self->loggedIntoGC; }
bool isUserConnected() { return service::isConnected(); }

void gameNetworkLogin() { service::signIn(onSignIn); }

void connectToGamecenter() {
  // Forgets an earlier refusal, so that onSignIn() stores the new answer.
  gameValues.showGamecenterLogin.reset();
  service::connect();
  gameNetworkLogin();
}

void logout() {
  service::signOut();
  self->loggedIntoGC = false;
}

void setHighScore(double score) {
  // A reference, so that the assignment below raises the best score of the mode in play. If the
  // loaded infinity score is 500, then 450 is dropped, while 620 is stored and submitted; a second
  // 620 is dropped again.
  double& best = isStoryMode() ? self->localPlayer.score : self->localPlayer.scoreInfinity;
  if (!self->loggedIntoGC || score <= best) return;
  best = score;
  service::submitScore(leaderboard(gameValues.gameMode).id, score);
}

void unlockAchievement(Achievement achievement) {
  // The enum value is the index into ACHIEVEMENTS, so the two must keep the same order: CatchComet
  // is 3 and picks "comet".
  if (isAndroid) service::unlockAchievement(ACHIEVEMENTS[static_cast<std::size_t>(achievement)].id);
}

void loadGlobalScoresInfinity(bool force) {
  if (self->loggedIntoGC) self->globalBoard->load(force);
}

void loadFriendScoresInfinity(bool force) {
  if (self->loggedIntoGC) self->friendsBoard->load(force);
}

const Board* getGlobalHighscoresInfinity() {
  // There is no cache before the first successful sign-in, so callers must expect null.
  return self->globalBoard ? self->globalBoard->board() : nullptr;
}

const Board* getFriendHighscoresInfinity() {
  return self->friendsBoard ? self->friendsBoard->board() : nullptr;
}

double getPlayerHighscoreInfinity() {
  return self->loggedIntoGC ? self->localPlayer.scoreInfinity : 0;
}

void showLeaderboards() {
  if (!requireSignIn()) return;
  const auto boards =
      isIos ? std::vector{leaderboard(gameValues.gameMode)}
            : std::vector{leaderboard(GameMode::Story), leaderboard(GameMode::Infinity)};
  service::showLeaderboards(boards, screenTexts("leaderboards_title", "leaderboard_empty"));
  menu::menu_set_active();
}

void showAchievements() {
  if (!requireSignIn()) return;
  if (!isIos) {
    std::vector<service::Titled> rows;
    for (const auto& [id, titleKey] : ACHIEVEMENTS) rows.push_back({id, getTranslation(titleKey)});
    service::showAchievements(rows, screenTexts("achievements_title", "achievement_unlocked"));
  }
  menu::menu_set_active();
}

}  // namespace gamecenter
