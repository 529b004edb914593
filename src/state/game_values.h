// The one record of where the player is: the screen, the run under way and the profile. Every
// module reads and writes it directly, and it is saved whole. Times are seconds unless noted.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/base/geometry.h"
#include "state/enum_text.h"
#include "state/product_keys.h"

enum class GameMode { Story = 1, Infinity = 2 };

// Together these two say which screen is up. Every screen change sets both.
enum class GameState { Menu, Game };
enum class MenuStatus {
  Playing,
  MainMenu,
  MapMenu,
  OptionsMenu,  // The options fan or panel, over the main menu or the map.
  IngameMenu,   // The pause menu, or a purchase from the quick store.
  Tutorial,
  IngameDead,  // Between a death and its result: the death effect, a hint, the reborn offer.
  DeadMenu,    // The results screen.
  MenuFullStore,
  IngameFullStore,
};

constexpr auto storedTexts(GameState) { return textList("menu", "game"); }
constexpr auto storedTexts(MenuStatus) {
  return textList("", "mainMenu", "mapMenu", "optionsMenu2", "ingameMenu", "tutorial", "ingameDead",
                  "deadMenu", "menuFullStore", "ingameFullStore");
}

enum class DeathCause { None, Sun, FlyAway, TimeOut };
constexpr auto storedTexts(DeathCause) { return textList("", "sun", "flyAway", "timeOut"); }

enum class MusicId { Normal = 0, HurryUp = 1 };
enum class CometState { None = 0, Warning = 1, Starting = 2, Flying = 3 };
enum class LeaderboardFilter { Friends = 1, All = 2 };
enum class StoreTab { Diamonds = 1, Powerups = 2, Characters = 3 };

// Magnet and saving star are each put together from this many parts.
inline constexpr int PARTS_IN_SET = 3;
// Values of `saving` beyond the parts held.
inline constexpr int SAVING_ARMED = 3;
inline constexpr int SAVING_IN_USE = 4;

inline constexpr char UNKNOWN_PLAYER_NAME[] = "...";

struct GameValues {
  // Control and frame.
  GameMode gameMode = GameMode::Story;
  GameState gameState = GameState::Menu;
  std::optional<MenuStatus> menuStatus;
  bool frame = true;           // True in a physics half-frame, false in a HUD half-frame.
  bool partGenerated = false;  // A jump from the present planet has already added a planet ahead.
  bool cameraMoving = false;
  std::optional<Color> color;            // The sector's nebula tint.
  std::optional<Color> objective_color;  // The sector's accent colour.
  std::array<double, 2> moon_pos{};      // The clock's moon, and its mask's offset.
  MusicId musicID = MusicId::Normal;
  double approximateTimer = 0;  // Physics time of the run; drives drifting and blinking planets.
  DeathCause deathCause = DeathCause::None;

  // The run.
  double scoreToAdd = 0;            // Earned, and still to be counted up into `score`.
  double diamondsToAdd = 0;         // Earned, and still on their way into `diamonds`.
  double flyingTime = 0;            // Milliseconds of flight that the objective still needs.
  double playtimePreviousTime = 0;  // Milliseconds: the run clock's last tick.
  double timer = 0;                 // Left on the run clock.
  double timerAdd = 1;              // What the clock loses per second.
  double distance = 0;              // Steps forward.
  int saving = 0;                   // Parts held, `SAVING_ARMED` or `SAVING_IN_USE`.
  int savingIngame = 0;             // Parts lying in the world.
  int savingPlanet = 0;             // The `planet_id` that steered flight heads for; 0 for none.
  double savingPct = 0;             // The chance of a part on the next planet.
  double magnet = 0;                // Parts held; from 3 on it is active and counts its seconds.
  int magnetIngame = 0;
  double magnetPct = 0;
  CometState cometState = CometState::None;
  double longJump = 0;  // Frames of the present flight.
  int blackhole = 0;    // The `planet_id` of the black hole in view; 0 for none.
  double score = 0;
  double hops = 0;  // -1 until the character has dropped onto the home planet.
  double playtime = 0;
  double chain = 0;    // Jump paths cleared in a row.
  double cleanup = 0;  // Rings cleared in a row.
  double chainDone = 0;
  double cleanupDone = 0;
  double diamondsTaken = 0;
  int rebornUsed = 0;

  // Progress towards the objective of the same name.
  double specificBonus = 0;
  double specificPlanet = 0;
  double seedFlag = 0;
  double turnLightOn = 0;
  double turnLightOff = 0;
  double hopsWithoutSpecificBonus = 0;
  double hopsWithoutBonus = 0;
  double hopsWithoutChain = 0;
  double hopsWithoutCleanup = 0;
  double hopsWithoutChainAndCleanup = 0;
  int hopsWithoutSpecificBonusHelper = 1;  // 1: the next hop does not count.
  int hopsWithoutBonusHelper = 1;
  double bonusesWithMagnet = 0;
  double bonusesWithoutMagnet = 0;
  double takeComet = 0;
  double useSavingStar = 0;
  double scoreWithoutChain = 0;
  double scoreWithoutCleanup = 0;
  double getScoreInTime = 0;
  double makeChainsInTime = 0;
  double makeCleanupsInTime = 0;
  double visitPlanetsInTime = -1;
  double hopsWithCharacter = 0;
  double totalScore = 0;
  double useReborn = 0;
  double spendDiamondsInStore = 0;

  // The profile.
  int level = 1;  // The frontier as the map shows it; catches up with `levelUnlocked` there.
  int levelSelected = 1;
  int levelUnlocked = 1;
  double levelStartedToCompleteCount = 0;
  double diamonds = 250;
  std::string player_skin = productKey::DEFAULT_COSTUME;
  std::string player_head = productKey::DEFAULT_HEAD;
  std::optional<std::string> player_head_attachment;  // Last put on, or taken off.
  std::string localPlayerName = UNKNOWN_PLAYER_NAME;
  int tutorialShow = 0;     // The last level whose card was shown.
  int tutorialFlyAway = 2;  // How many more times each hint is shown.
  int tutorialTimeOut = 2;
  bool tutorialRebornShown = false;
  double infinityHighScoreReached = 0;
  std::optional<int> appRated;
  std::optional<bool> parent;
  double shareResultTime = 0;  // Since the epoch: the last share that was rewarded.
  double shareResultNotif = 0;
  std::optional<StoreTab> storeTab;
  std::optional<double> storeTabYPos;
  int store_dataVersion = 1;
  int store_lastOpenVersion = 0;
  std::optional<bool> showGamecenterLogin;  // Whether the first sign-in succeeded.
  std::string popupVersionShown;
  LeaderboardFilter resultInfinityFilter = LeaderboardFilter::Friends;
  double storyStartedAtDateCount = 0;
  double infinityStartedAtDateCount = 0;
  std::string gamesStartedDate;      // The day that the two counts belong to, as "20261231".
  std::optional<double> multiplier;  // Marks a profile of the oldest save format.

  // Lifetime statistics.
  double globalScore = 0;
  double globalHops = 0;
  double globalPlaytime = 0;
  double globalGamesPlayed = 0;
  double globalSavingStarUsed = 0;
  double maxCleanups = 0;
  double maxChains = 0;
  double maxHops = 0;
  double maxPlaytime = 0;
  double prev_maxCleanups = 0;  // The four bests as they stood when the run began.
  double prev_maxChains = 0;
  double prev_maxHops = 0;
  double prev_maxPlaytime = 0;
};

extern GameValues gameValues;

// True while a modal alert or a shop popup is fully shown, and while the parental gate is up.
extern bool is_confirm_shown;
extern bool is_parental_shown;

inline bool isStoryMode() { return gameValues.gameMode == GameMode::Story; }
inline bool isPlaying() { return gameValues.gameState == GameState::Game; }
inline bool isInMenu(MenuStatus menu) { return !isPlaying() && gameValues.menuStatus == menu; }
inline bool isMagnetActive() { return gameValues.magnet >= PARTS_IN_SET; }

// `MenuStatus::Playing` enters play; any other value enters that menu.
inline void setScreen(MenuStatus screen) {
  gameValues.gameState = screen == MenuStatus::Playing ? GameState::Game : GameState::Menu;
  gameValues.menuStatus = screen;
}
