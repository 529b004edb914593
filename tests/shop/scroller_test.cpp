/*
 * Feeds touches and frames straight to a scroller and checks where its list ends up. The tests
 * call `onFrame` themselves, so moves can be gathered before a frame applies them.
 */
#include "shop/store/scroller.h"

#include "core/core_fixture.h"
#include "platform/display/display.h"

namespace {

using namespace megastore;
using Phase = TouchEvent::Phase;

class ScrollerTest : public CoreTest {
 protected:
  void start(double y, double length) {
    list->y = y;
    scroller.setList(list, length);
  }

  double settle() {
    for (int frame = 0; frame < 300; ++frame) scroller.onFrame();
    return list->y;
  }

  Ref<Group> list = display::newGroup();
  Scroller scroller;
};

TEST_F(ScrollerTest, AListSpringsBackToItsMargins) {
  start(400, 2000);
  EXPECT_NEAR(settle(), LIST_TOP_MARGIN, 1);
  start(-2000, 2000);
  EXPECT_NEAR(settle() + 2000, CONTENT_HEIGHT - LIST_BOTTOM_MARGIN, 1);
  // A list this short rests at the top margin, although its end is then above the bottom one.
  start(-100, 200);
  EXPECT_NEAR(settle(), LIST_TOP_MARGIN, 1);
}

TEST_F(ScrollerTest, AFingerThatSlidesInFromAButtonMovesTheListOnlyFromThereOn) {
  start(-500, 2000);
  // No `Began` came before this, so the first move only sets the point from which later ones are
  // measured.
  scroller.onTouch({.phase = Phase::Moved, .y = 300});
  scroller.onFrame();
  EXPECT_EQ(list->y, -500);
  scroller.onTouch({.phase = Phase::Moved, .y = 290});
  scroller.onFrame();
  EXPECT_EQ(list->y, -510);
}

TEST_F(ScrollerTest, AllTheMovesOfOneFrameAddUp) {
  start(-500, 2000);
  scroller.onTouch({.phase = Phase::Began, .y = 300});
  for (const double y : {296, 292, 288}) scroller.onTouch({.phase = Phase::Moved, .y = y});
  scroller.onFrame();
  EXPECT_EQ(list->y, -512);
}

}  // namespace
