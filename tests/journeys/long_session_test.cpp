// Nothing piles up, however long the game is played.

#include "platform/display/display.h"
#include "state/records.h"
#include "support/journey.h"

namespace {

int glyphsIn(const Group& group) {
  if (group.shownText()) return group.numChildren();
  int glyphs = 0;
  for (const Ref<Node>& child : group.children()) {
    if (const Ref<Group> inner = refCast<Group>(child)) glyphs += glyphsIn(*inner);
  }
  return glyphs;
}

class LongSession : public Journey {
 protected:
  static constexpr int LEVEL = 3;

  void leaveRunForMap() {
    if (isPlaying()) flyAway();
    ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
    ASSERT_TRUE(waitUntil([] { return hasControl("map") || hasControl("next"); }));
    choose(hasControl("next") ? "next" : "map");
    ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
  }

  void visitShop() {
    choose("wallet");
    choose("tab.3");
    choose("tab.2");
    choose("close");
    ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
  }

  void playRound(int hops) {
    startLevel(LEVEL);
    std::ignore = playHops(hops);  // An early death is as good a run as any.
    leaveRunForMap();
    visitShop();
  }

  // Every run leaves other planets behind, and every digit on show is a node; neither is counted.
  // The panel is opened so that it no longer holds the last result.
  Json countAtRest() {
    choose("level." + std::to_string(LEVEL));
    choose("close");
    game::destroyAllPlanets();
    wait(10'000);
    Json counts = run("stats");
    counts["nodes"] = counts["nodes"].get<int>() - glyphsIn(*display::stage());
    return counts;
  }
};

TEST_F(LongSession, TwoHundredRunsLeaveAsManyNodesTweensTimersAndListenersAsTheFirst) {
  launchAtLevel(LEVEL + 1);
  levelValues[LEVEL].stars = STAR_COUNT;
  openMap();
  playRound(3);
  const Json afterFirst = countAtRest();

  for (int round = 1; round < 200; ++round) ASSERT_NO_FATAL_FAILURE(playRound(round % 8));

  EXPECT_EQ(countAtRest(), afterFirst);
}

}  // namespace
