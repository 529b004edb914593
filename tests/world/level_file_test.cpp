/*
 * These tests read the campaign asset through levelFile::read and check what comes out. The first
 * tests look at the loaded LevelParams: its objectives, its tutorial cards and the bounds of its
 * sectors. The later ones edit the Json before reading it, to show which fields pass from one
 * level to the next and how a mistake is reported. The fixture loads the file anew for each test,
 * so edits do not leak between them.
 */
#include "world/level_file.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/base/asset_error.h"
#include "support/engine_fixture.h"

namespace {

class LevelFileTest : public EngineTest {
 protected:
  Json file = json::loadAsset(levelFile::NAME);
};

TEST_F(LevelFileTest, TheCampaignUsesEveryObjectiveThatCanBeMetAndEveryCard) {
  const LevelParams campaign = levelFile::read(file);
  ASSERT_EQ(campaign.levels.size(), 74);
  std::set<ObjectiveKind> objectives;
  std::set<TutorialKind> cards;
  // Levels are numbered from 1, so the last valid index is size(). The loop ends at 73 because its
  // body also reads level number + 1, which is then 74.
  for (int number = 1; number < campaign.levels.size(); ++number) {
    const Level& level = campaign.levels[number];
    EXPECT_NE(level.objective, campaign.levels[number + 1].objective) << number;
    objectives.insert(level.objective);
    if (level.tutorial) cards.insert(*level.tutorial);
  }
  EXPECT_EQ(objectives.size(), 33);
  EXPECT_EQ(cards.size(), ENUM_TEXTS<TutorialKind>.size());
}

TEST_F(LevelFileTest, LevelsFallIntoTheirSectors) {
  const LevelParams campaign = levelFile::read(file);
  EXPECT_TRUE(campaign.isFirstLevelInSector(65));
  EXPECT_FALSE(campaign.isLastLevelInSector(63));
  EXPECT_EQ(campaign.getLevelSectorIndex(74), 9);
  EXPECT_TRUE(campaign.isLevelInUnlockedSector(18, 10));
  EXPECT_FALSE(campaign.isLevelInUnlockedSector(19, 10));
}

// The array in the file counts from 0 and the loaded levels from 1. The value is set in level 2
// and erased from level 3, so level 3 has to inherit 0.123, while a tutorial card must not be
// inherited.
TEST_F(LevelFileTest, GenerationFlowsForwardAndGoalsDoNot) {
  file["levels"][1]["comet_pct"] = 0.123;
  file["levels"][2].erase("comet_pct");
  const LevelParams campaign = levelFile::read(file);
  EXPECT_EQ(campaign.levels[3].comet_pct, 0.123);
  EXPECT_NE(campaign.levels[3].tutorial, TutorialKind::Store);
}

TEST_F(LevelFileTest, AMistakeIsReportedWithItsEntryAndField) {
  const struct {
    const char* entry;
    const char* patch;
    const char* report;
  } mistakes[] = {
      {"/levels/0", R"({"comet_pct": null})", R"(level 1: "comet_pct")"},
      {"/levels/0", R"({"distanceZero_dist": [90, 100]})", R"(level 1: "distanceZero_dist")"},
      {"/levels/1", R"({"tutorial": null})", R"(level 2: "tutorial")"},
      {"/levels/0", R"({"objective": "useReborn"})", R"(level 1: "objective")"},
      {"/levels/0", R"({"objective": "turnLightOff"})", R"(level 1: "objective")"},
      {"/levels/0", R"({"objective": "score", "param": 1})", R"(level 1: "param")"},
      {"/levels/0", R"({"objective": "seedFlag"})", R"(level 1: "planet_kind")"},
      {"/levels/0", R"({"seconds": 5})", R"(level 1: "seconds")"},
      {"/levels/0", R"({"param": 2})", R"(level 1: "param")"},
      {"/levels/2", R"({"bonusKind": "magnet"})", R"(level 3: "magnet_pct")"},
      {"/levels/16", R"({"magnet_pct": null})", R"(level 17: "magnet_pct")"},
      {"/levels/2", R"({"tutorial": "upgrade"})", R"(level 3: "magnet_pct")"},
      {"/levels/54", R"({"distanceZero_radius": [42, 56]})", R"(level 55: "grav_kind")"},
      {"/levels/29", R"({"commet_pct": 0.5})", R"(level 30: "commet_pct")"},
      {"/levels/29", R"({"param": "many"})", R"(level 30: "param")"},
      {"/levels/29", R"({"star_scores": [10, 10, 30]})", R"(level 30: "star_scores")"},
      {"/levels/29", R"({"planet_kind": ["cheese"]})", R"(level 30: "planet_kind")"},
      {"/levels/29", R"({"distanceMax_speed": [0, 1]})", R"(level 30: "distanceMax_speed")"},
      {"/kinds/unbalanced", R"({"skin": ["normal_water"]})", R"(kind unbalanced: "skin")"},
      {"/infinity", R"({"bonus_kind": ["plasma"]})", R"(infinity: "bonus_kind")"},
      {"/infinity", R"({"distanceMax_dist": [160, 250]})", R"(infinity: "distanceMax_dist")"},
  };
  // A merge patch removes a member that is null and replaces an array as a whole. Patching a fresh
  // copy for each case leaves exactly one mistake to report. The pointer /levels/29 is reported as
  // level 30.
  for (const auto& mistake : mistakes) {
    Json faulty = file;
    faulty[Json::json_pointer(mistake.entry)].merge_patch(Json::parse(mistake.patch));
    EXPECT_THAT([&] { levelFile::read(faulty); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(mistake.report)));
  }
}

}  // namespace
