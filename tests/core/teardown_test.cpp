#include "core/support/animation.h"
#include "platform/display/display.h"
#include "support/engine_fixture.h"

namespace {

using TeardownTest = EngineTest;

// A tween that nobody keeps in `transition` is nobody's to stop, and runs out on the removed node.
TEST_F(TeardownTest, RemoveStopsTheTweensOfTheNodeAndOfItsChildrenThatAreKept) {
  const auto group = display::newGroup();
  const auto child = group->insert(display::newGroup());
  const auto grandchild = child->insert(display::newGroup());
  for (const auto& node : {group, child, grandchild}) transition::to(node, {.x = 10, .time = 100});
  support::remove(group);
  wait(200);
  EXPECT_EQ(group->x, 10);
  EXPECT_EQ(child->x, 0);
  EXPECT_EQ(grandchild->x, 10);

  const auto owner = display::newGroup();
  support::animate(owner, {.x = 10, .time = 100});
  support::remove(owner);
  wait(200);
  EXPECT_EQ(owner->x, 0);
}

}  // namespace
