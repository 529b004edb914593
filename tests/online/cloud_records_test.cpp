/*
 * Checks how values from the cloud are merged into the local records. Each test prepares local
 * state, sends JSON through merge() for one kind of record, and then looks at the records, the
 * JSON to be written back, or both.
 */
#include "online/cloud_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "shop/iap_list.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "support/engine_fixture.h"

namespace cloud {
namespace {

class CloudMergeTest : public EngineTest {
 protected:
  static constexpr int LEVEL_COUNT = 8;

  CloudMergeTest() {
    resetRecords();
    // Eight levels exist, which is the bound for level numbers from the cloud.
    levelValues.entries.assign(LEVEL_COUNT, {});
  }

  // Answers what is written back.
  static Json merge(Record record, std::string_view cloudFields) {
    // The search result is used without a test for the end, so the record must be listed in
    // RECORD_KINDS.
    return std::ranges::find(RECORD_KINDS, record, &RecordKind::record)
        ->merge(Json::parse(cloudFields));
  }
};

TEST_F(CloudMergeTest, TheBetterResultWinsAndNonsenseIsSkipped) {
  for (int level = 1; level <= 5; ++level) levelValues[level] = {.score = 300, .stars = 1};

  // Level 1 is better in the cloud and level 2 is equal, so neither is written back. Level 3 is
  // better locally, the text at level 4 counts as no score, and level 5 is absent, so these three
  // are.
  EXPECT_EQ(merge(Record::Score, R"({"l1": 500, "l2": 300, "l3": 100, "l4": "900", "l99": 7})"),
            Json::parse(R"({"l3": 300, "l4": 300, "l5": 300})"));
  EXPECT_EQ(levelValues[1].score, 500);
  EXPECT_EQ(levelValues[4].score, 300);

  // The huge value is capped at 3 stars, and a negative one never beats what is there.
  merge(Record::Stars, R"({"l1": 1e300, "l2": -4, "l6": -4})");
  EXPECT_EQ(levelValues[1].stars, 3);
  EXPECT_EQ(levelValues[2].stars, 1);
  EXPECT_EQ(levelValues[6].stars, 0);
}

TEST_F(CloudMergeTest, TheFurtherFrontierWins) {
  using Frontier = std::pair<int, int>;
  // The pairs are level and highest unlocked level. The side that has unlocked further wins whole,
  // so -1 and 9000 become 1 and 8 although the local level was 3. Unlocked is raised to at least
  // the level: 6 and 4 give 6 and 6. One field of the wrong type voids both.
  const struct {
    const char* cloud;
    Frontier local, merged;
    bool isWrittenBack;
  } cases[] = {
      {R"({"level": 5, "level_unlocked": 5})", {3, 4}, {5, 5}, false},
      {R"({"level": 5, "level_unlocked": 5})", {5, 6}, {5, 6}, true},
      {R"({"level": 2, "level_unlocked": 2})", {6, 5}, {6, 6}, true},
      {R"({"level": 7, "level_unlocked": "7"})", {3, 3}, {3, 3}, true},
      {R"({"level": -1, "level_unlocked": 9000})", {3, 3}, {1, LEVEL_COUNT}, false},
      {R"({"level": 6, "level_unlocked": 4})", {3, 3}, {6, 6}, false},
  };
  for (const auto& [cloud, local, merged, isWrittenBack] : cases) {
    SCOPED_TRACE(cloud);
    std::tie(gameValues.level, gameValues.levelUnlocked) = local;
    // A null Json means that nothing has to be written back.
    EXPECT_EQ(merge(Record::Level, cloud),
              isWrittenBack ? levelFields(merged.first, merged.second) : Json());
    EXPECT_EQ(Frontier(gameValues.level, gameValues.levelUnlocked), merged);
  }
}

TEST_F(CloudMergeTest, ItemsAreUnitedAndTouchOnlyRowsOfTheirKind) {
  sprites::load();
  iap_list::load();
  using iap_list::product;
  product(productKey::DEFAULT_HEAD).state = Ownership::Worn;
  product(productKey::MAGNET_TIME_UPGRADE).upgrade = 5;

  // Entries of the wrong kind or shape are passed over, and 99 is capped at 10.
  const Json written = merge(Record::Items, R"({
      "costumes": ["girl1", "boy1", "magnet", "future", 7],
      "upgrades": [["magnetTimeUpgrade", 3], ["cometPercentage", 99], ["girl1", 2], ["x"], 4]})");

  EXPECT_EQ(product(productKey::GIRL_HEAD).state, Ownership::Owned);
  EXPECT_EQ(product(productKey::DEFAULT_HEAD).state, Ownership::Worn);
  EXPECT_EQ(product(productKey::MAGNET_TIME_UPGRADE).upgrade, 5);
  EXPECT_EQ(product(productKey::COMET_PERCENTAGE_UPGRADE).upgrade, 10);
  EXPECT_FALSE(product(productKey::MAGNET).state);
  EXPECT_FALSE(product(productKey::GIRL_HEAD).upgrade);

  const auto costumes = written.at("costumes").get<std::vector<std::string>>();
  EXPECT_EQ(std::ranges::count(costumes, "boy1"), 1);
  // A name this program does not know is still written back, so the merge does not erase it from
  // the cloud.
  EXPECT_EQ(std::ranges::count(costumes, "future"), 1);
}

}  // namespace
}  // namespace cloud
