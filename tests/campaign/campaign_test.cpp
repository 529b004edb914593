// The whole story, from a fresh profile of the free edition to its end, by touches alone.
#include "drive/game/autopilot.h"
#include "drive/game/menu_route.h"
#include "gameplay/rules.h"
#include "shop/iap_list.h"
#include "state/records.h"
#include "support/game_fixture.h"
#include "world/level_definitions.h"

namespace {

// The autopilot passes every level on most tries.
constexpr int MOST_TRIES = 12;

bool hasEarnedPass() {
  return gameSupport::allObjectivesCompleted() &&
         gameValues.score >= levelParams.selected().star_scores.front();
}

class Campaign : public GameTest {
 protected:
  // Only a death ends a level, so the autopilot jumps into the void once it has done enough.
  void tryLevel(int level) {
    ASSERT_TRUE(drive::enterLevel(*driver, level)) << testing::PrintToString(controls());
    if (drive::Autopilot(*driver).playUntil(hasEarnedPass)) {
      drive::Autopilot(*driver, {.aim = drive::Aim::FlyAway}).play();
    }
    ASSERT_TRUE(drive::reachResults(*driver)) << testing::PrintToString(controls());
  }
};

TEST_F(Campaign, CanBePlayedToItsEndWithoutASkip) {
  options.isPaid = false;
  launch();
  const int end = levelParams.levels.size();

  for (int level = 1; level < end; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    for (int tries = 0; gameValues.levelUnlocked == level; ++tries) {
      ASSERT_LT(tries, MOST_TRIES);
      ASSERT_NO_FATAL_FAILURE(tryLevel(level));
    }
  }
  EXPECT_EQ(iap_list::product(productKey::SKIP_OBJECTIVE).bought, 0);

  press("next");
  ASSERT_TRUE(waitUntil([end] { return gameValues.level == end; }));
  restart();
  EXPECT_EQ(gameValues.levelUnlocked, end);
  for (int level = 1; level < end; ++level) EXPECT_GT(levelValues[level].stars, 0) << level;
}

}  // namespace
