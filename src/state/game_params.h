// The tuning of a run. Lengths are content units, times seconds, and awards score units, which
// `scoreMultiplier` turns into points. Only the mode and the upgrades change any of it.
#pragma once

#include <array>
#include <optional>

#include "platform/base/geometry.h"
#include "state/product_keys.h"

inline constexpr int STAR_COUNT = 3;
inline constexpr int MAX_UPGRADE_LEVEL = 10;
// Below this many seconds on the run clock the music hurries and the darkness rises.
inline constexpr double LOW_TIME = 20;

struct GameParams {
  double playerSink = 6;  // How deep the character stands in a planet's surface.
  double playerSinkJumpForceMul = 0.0085;
  double hiddenMapScale = 0.666;
  double timerMax = 110;
  double timerAdd = 1;       // What the clock loses per second when a run starts.
  double timerAcc = 0.0005;  // How much that grows per second.
  double hopTimeBonus = 1;
  double hopScoreBonus = 1;
  double cometTimeBonus = 15;  // This and the reborn's are multiplied by the clock's drain.
  double rebornTimeBonus = 20;
  double autolock = 2;  // Degrees within which a jump snaps onto the path of stars.
  double secondPlanetPct = 0.33;
  double nearMissDistance = 9;
  double blackholeDistance = 100;
  double distanceMax = 120;  // Steps forward at which the generator reaches its far ranges.
  double scoreMultiplier = 10;
  double chainBonus = 1;
  double incChainBonus = 2;
  double cleanupBonus = 5;
  double incCleanupBonus = 1;
  double bigJumpBonus = 10;
  double bigJumpDistance = 100;  // Frames of flight.
  double magnetTime = 20;
  double magnetDistance = 10000;  // Squared.
  double magnetPercentageMul = 1;
  double savingPercentageMul = 1;
  double cometPercentageMul = 1;
  std::array<Color, STAR_COUNT> starColors{Color::bytes(254, 70, 60), Color::bytes(120, 240, 20),
                                           Color::bytes(255, 222, 40)};
  double diamondPercentage = 0.15;  // The chance that a star is a diamond, at full distance.
  double diamondDistanceMax = 1;
  double diamondPercentageMul = 1;  // 2 in the free edition.
  double shareResultDiamondTime = 82800;
  double diamondsDefaultFree = 250;
  double diamondsDefaultPaid = 2000;
  std::array<double, STAR_COUNT> starDiamonds{50, 100, 150};
  int rebornTutorialBonus = 10;
};

extern GameParams gameParams;

// What setting the game mode copies into `gameParams`.
struct ModeDefaults {
  std::optional<double> timerAdd;  // Absent: the selected level's.
  double timerAcc = 0;
  double distanceMax = 0;
  double diamondPercentage = 0;
  double diamondDistanceMax = 0;
};

inline constexpr ModeDefaults storyDefaults{std::nullopt, 0.0005, 120, 0.22, 12};
inline constexpr ModeDefaults infinityDefaults{0, 0, 120, 0.32, 10};

// A parameter that the shop sells upgrades for: it is `fullValue` times the factor of its level.
struct UpgradeDefaults {
  using Factors = std::array<double, MAX_UPGRADE_LEVEL + 1>;

  static constexpr Factors FROM_QUARTER{0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
  static constexpr Factors FROM_THIRD{0.33, 0.38, 0.4, 0.42, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
  static constexpr Factors FROM_HALF{0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1};

  const char* name;
  double GameParams::*parameter;
  double fullValue;
  const char* productKey;
  Factors factors;
};

inline constexpr std::array<UpgradeDefaults, 6> upgradeDefaults{{
    {"magnetDistance", &GameParams::magnetDistance, 10000, productKey::MAGNET_STRENGTH_UPGRADE,
     UpgradeDefaults::FROM_THIRD},
    {"magnetTime", &GameParams::magnetTime, 28, productKey::MAGNET_TIME_UPGRADE,
     UpgradeDefaults::FROM_HALF},
    {"magnetPercentageMul", &GameParams::magnetPercentageMul, 1,
     productKey::MAGNET_PERCENTAGE_UPGRADE, UpgradeDefaults::FROM_THIRD},
    {"savingPercentageMul", &GameParams::savingPercentageMul, 1,
     productKey::SAVING_PERCENTAGE_UPGRADE, UpgradeDefaults::FROM_QUARTER},
    {"cometTimeBonus", &GameParams::cometTimeBonus, 20, productKey::COMET_TIME_UPGRADE,
     UpgradeDefaults::FROM_QUARTER},
    {"cometPercentageMul", &GameParams::cometPercentageMul, 1, productKey::COMET_PERCENTAGE_UPGRADE,
     UpgradeDefaults::FROM_THIRD},
}};
