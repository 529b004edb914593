/*
 * Holds the one global campaign and answers questions about it. A level has no look of its own:
 * its name, colours, gem, skin and object come from its sector, found through the `sector_index`
 * that was worked out while reading. `initLevelParams` must run before the getters, because the
 * lists are empty until then.
 */
#include "world/level_definitions.h"

#include <nlohmann/json.hpp>

#include "core/text/localization.h"
#include "state/records.h"
#include "world/level_file.h"

LevelParams levelParams;

const Generation& LevelParams::currentGeneration() const {
  if (isStoryMode()) return selected();
  return infinity;
}

Color LevelParams::getSectorBackgroundColor(int sector) const { return sectors[sector].bg_color; }

Color LevelParams::getSectorObjectiveColor(int sector) const { return sectors[sector].obj_color; }

const Sector& LevelParams::getLevelSector(int level) const {
  return sectors[getLevelSectorIndex(level)];
}

int LevelParams::getLevelSectorIndex(int level) const { return levels[level].sector_index; }

std::string LevelParams::getLevelName(int level) const {
  return getTranslation(getLevelSector(level).name);
}

Color LevelParams::getLevelBackgroundColor(int level) const {
  return getLevelSector(level).bg_color;
}

Color LevelParams::getLevelObjectiveColor(int level) const {
  return getLevelSector(level).obj_color;
}

const std::string& LevelParams::getLevelObjectiveGem(int level) const {
  return getLevelSector(level).obj_gem;
}

PlanetSkin LevelParams::getLevelPlanetSkinName(int level) const {
  return getLevelSector(level).planet_skin;
}

PlanetObject LevelParams::getLevelPlanetObjectName(int level) const {
  return getLevelSector(level).planet_object;
}

bool LevelParams::isFirstLevelInSector(int level) const {
  // Level 1 is tested first, as there is no level 0 to look up.
  return level == 1 || isLastLevelInSector(level - 1);
}

bool LevelParams::isLastLevelInSector(int level) const {
  return level == getLevelSector(level).end_level;
}

bool LevelParams::isLevelInUnlockedSector(int level, int unlocked) const {
  // The whole sector of the highest unlocked level counts, including its levels that are still
  // locked.
  return level <= getLevelSector(unlocked).end_level;
}

void initLevelParams() {
  levelParams = levelFile::read(json::loadAsset(levelFile::NAME));
  // Needs the levels read above, since their number sets the number of results.
  levelValues.entries.assign(levelParams.levels.entries.size(), LevelResult{});
}
