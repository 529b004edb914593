// The campaign: nine sectors, the story levels and the endless mode, read from data/levels.json.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/game_objectives.h"
#include "state/game_params.h"
#include "state/numbered_list.h"

enum class TutorialKind { Store, Magnet, Saving, Comet, Plasma, Upgrade, Reborn };

constexpr auto storedTexts(TutorialKind) {
  return textList("store", "magnet", "saving", "comet", "plasma", "upgrade", "reborn");
}

struct Sector {
  std::string name;  // A localization key.
  int end_level = 0;
  Color bg_color;
  Color obj_color;
  std::string obj_gem;
  PlanetSkin planet_skin = PlanetSkin::Grass;
  PlanetObject planet_object = PlanetObject::Dog;
};

// One of the kinds that the generator draws a planet, a sun or a black hole from.
struct PlanetKind {
  Behaviour behaviour = Behaviour::Normal;
  std::vector<PlanetSkin> skin;
  std::vector<PlanetObject> object;
  double object_pct = 0;  // The chance of one of the objects.
};

// What planets are drawn from at one point of a run. `dist` is the gap between two surfaces.
struct StepRanges {
  double speed_min = 0;
  double speed_max = 0;
  double radius_min = 0;
  double radius_max = 0;
  double dist_min = 0;
  double dist_max = 0;
};

// Everything that the generator needs. A story level takes what it leaves out from the one before.
struct Generation {
  std::vector<PlanetKind> planet_kind;
  std::vector<PlanetKind> grav_kind;
  std::vector<BonusKind> bonus_kind;
  double saving_pct = 0;
  double magnet_pct = 0;
  double gravitron_pct = 0;
  double moving_pct = 0;
  double comet_pct = 0;
  StepRanges distanceZero;  // At the start of a run.
  StepRanges distanceMax;   // From `gameParams.distanceMax` steps on.
};

struct Level : Generation, ObjectiveTerms {
  ObjectiveKind objective = ObjectiveKind::Hops;
  std::array<double, STAR_COUNT> star_scores{};  // The first is also the pass mark.
  std::optional<TutorialKind> tutorial;
  double timerAdd = 0;
  int sector_index = 0;
};

struct InfinityRecord : Generation {
  int unlock_in_level = 0;
};

struct LevelParams {
  NumberedList<Sector> sectors;
  NumberedList<Level> levels;  // The last is never played: it marks the end of the story.
  InfinityRecord infinity;

  const Level& selected() const { return levels[gameValues.levelSelected]; }
  // The selected level's, or in the endless mode the infinity record's.
  const Generation& currentGeneration() const;

  Color getSectorBackgroundColor(int sector) const;
  Color getSectorObjectiveColor(int sector) const;

  const Sector& getLevelSector(int level = gameValues.levelSelected) const;
  int getLevelSectorIndex(int level = gameValues.levelSelected) const;
  std::string getLevelName(int level = gameValues.levelSelected) const;
  Color getLevelBackgroundColor(int level = gameValues.levelSelected) const;
  Color getLevelObjectiveColor(int level = gameValues.levelSelected) const;
  const std::string& getLevelObjectiveGem(int level = gameValues.levelSelected) const;
  PlanetSkin getLevelPlanetSkinName(int level = gameValues.levelSelected) const;
  PlanetObject getLevelPlanetObjectName(int level = gameValues.levelSelected) const;
  bool isFirstLevelInSector(int level = gameValues.levelSelected) const;
  bool isLastLevelInSector(int level = gameValues.levelSelected) const;
  bool isLevelInUnlockedSector(int level, int unlocked = gameValues.levelUnlocked) const;
};

extern LevelParams levelParams;

// Reads and checks the level data, completes each level, and gives each an empty entry in
// `levelValues`. Data that breaks a rule is an `AssetError` naming the level and the field.
void initLevelParams();
