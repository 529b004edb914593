/*
 * Checks the tree of display nodes: order and parents, the change between local and content
 * coordinates, and the release of nodes. The coordinate tests compare with positions worked out by
 * hand. The lifetime tests count live nodes after removal, shutdown or a failed construction,
 * where callbacks that hold a node could otherwise keep it alive.
 */
#include "platform/base/asset_error.h"
#include "platform/input/dispatch.h"
#include "platform/motion/timer.h"
#include "support/drawing_fixture.h"

namespace {

using DisplayTree = DrawingTest;
using testing::ElementsAre;

TEST_F(DisplayTree, InsertingReparentsToTheTopAndKeepsLocalCoordinates) {
  const auto first = display::newRect({1, 2}, 4, 4);
  const auto second = display::newRect({}, 4, 4);
  const auto group = display::newGroup();
  EXPECT_THAT(display::stage()->children(), ElementsAre(first, second, group));

  group->setPosition({10, 20});
  group->insert(first);
  group->insert(second);
  // Inserting a child again moves it to the top instead of adding it twice.
  group->insert(first);
  EXPECT_THAT(display::stage()->children(), ElementsAre(group));
  EXPECT_THAT(group->children(), ElementsAre(second, first));
  EXPECT_THAT(first->localToContent(), IsAt(11, 22));

  first->toBack();
  // Children are numbered from 1, and a number past the last gives null.
  EXPECT_EQ(group->child(1), first);
  first->toFront();
  EXPECT_EQ(group->child(2), first);
  EXPECT_EQ(group->child(3), nullptr);
}

TEST_F(DisplayTree, AGroupCannotBePutInsideItself) {
  const auto outer = display::newGroup();
  // insert() returns the inserted node, so the second call tries to put the outer group into its
  // own child. It is refused and the parent stays the stage.
  outer->insert(display::newGroup())->insert(outer);
  EXPECT_EQ(outer->parent(), display::stage().get());
}

TEST_F(DisplayTree, AShapeTurnsAboutItsAnchorAndOnlyItsContentSizeScales) {
  const auto rect = display::newRect({10, 10}, 20, 4);
  rect->setAnchor(0, 0);
  rect->xScale = 2;
  rect->rotation = 90;
  // Scaled, the box is 40 by 4 with its centre at (20, 2) from the anchor. A quarter turn makes
  // that (-2, 20), and adding (10, 10) gives (8, 30).
  EXPECT_THAT(rect->contentBounds().centre(), IsAt(8, 30));
  EXPECT_NEAR(rect->contentHeight(), 40, 1e-9);
  EXPECT_EQ(rect->width(), 20);
}

TEST_F(DisplayTree, AGroupAnchorsTheBoxOfItsChildrenOnlyWhenAsked) {
  const auto group = display::newGroup();
  group->insert(display::newRect({10, 10}, 10, 10));
  group->insert(display::newRect({30, 10}, 10, 10))->isVisible = false;
  group->insert(display::newGroup())->x = 500;
  group->isVisible = false;
  group->setAnchor(1, 0);
  // The box runs from 5 to 35: the hidden child counts, the empty group at 500 does not.
  EXPECT_EQ(group->width(), 30);
  EXPECT_THAT(group->contentBounds().centre(), IsAt(20, 10));

  group->anchorChildren = true;
  // The anchor is now the top right corner of the box, (35, 5), and it moves to the group's
  // origin, so the centre (20, 10) becomes (-15, 5).
  EXPECT_THAT(group->contentBounds().centre(), IsAt(-15, 5));
}

TEST_F(DisplayTree, MirroredAndFlattenedNodesConvertSoundly) {
  const auto group = display::newGroup();
  const auto rect = group->insert(display::newRect({5, 0}, 10, 10));
  group->xScale = -2;
  group->rotation = 30;
  EXPECT_THAT(rect->contentToLocal(rect->localToContent({3, 4})), IsAt(3, 4));

  group->setScale(0);
  // A scale of zero cannot be inverted, so the result falls back to the origin.
  EXPECT_THAT(rect->contentToLocal({7, 7}), IsAt(0, 0));
  EXPECT_EQ(rect->contentWidth(), 0);
}

TEST_F(DisplayTree, RemovalFreesASubtreeWhoseListenersHoldIt) {
  {
    const auto group = display::newGroup();
    const auto rect = group->insert(display::newRect({}, 1, 1));
    // The group owns the rect and the listener holds the group, a cycle that removal has to break.
    rect->setTouchListener([group](const TouchEvent&) { return true; });
    events::setFocus(rect.get());
    int removals = 0;
    rect->whenRemoved([&] { ++removals; });

    group->removeSelf();
    rect->removeSelf();
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(events::focus(), nullptr);
    EXPECT_TRUE(group->insert(display::newGroup())->isRemoved());
    display::stage()->insert(rect);
    EXPECT_EQ(display::stage()->numChildren(), 0);
    rect->setTapListener([group](const TapEvent&) { return true; });
  }
  // Counted outside the block, because the local references would keep the nodes alive.
  EXPECT_EQ(display::liveNodeCount(), 0);
}

TEST_F(DisplayTree, ShutdownFreesWhatCallbacksStillHold) {
  {
    const auto group = display::newGroup();
    group->setTapListener([group](const TapEvent&) { return true; });
    transition::to(group, {.x = 1, .onComplete = [group] {}});
    timer::performWithDelay(
        1, [group] {}, timer::FOREVER);
  }
  // Ends the engine while a listener, a transition and an endless timer still hold the group.
  engine.reset();
  EXPECT_EQ(display::liveNodeCount(), 0);
}

TEST_F(DisplayTree, ANodeThatFailsToBeMadeLeavesNothingBehind) {
  EXPECT_THROW(makeRef<Sprite>(threeFrameSheet(), "unknown"), AssetError);
  EXPECT_EQ(display::stage()->numChildren(), 0);
  EXPECT_EQ(display::liveNodeCount(), 0);
}

}  // namespace
