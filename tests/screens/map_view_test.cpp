/*
 * Sends touches to a map view on a running engine and checks where a map point then lies on the
 * screen. The fixture's frame listener advances the view, so the map moves as `step` and `wait`
 * run frames. A test reads the outcome through `onScreen` or `zoom`.
 */
#include "screens/map/map_view.h"

#include "support/engine_fixture.h"

namespace {

using Phase = TouchEvent::Phase;

constexpr double MAP_SIZE = 2000;
constexpr double SETTLE_TIME = 3000;

class MapViewTest : public EngineTest {
 protected:
  MapViewTest() {
    view->setMapSize(MAP_SIZE, MAP_SIZE);
    view->centreOn({MAP_SIZE / 2, MAP_SIZE / 2});
    view->enableInput();
  }

  void drag(int finger, Point from, Point to) {
    engine->touch(Phase::Began, finger, from);
    engine->touch(Phase::Moved, finger, to);
  }

  Point onScreen(Point mapPoint = {}) const { return view->mapGroup->localToContent(mapPoint); }

  Ref<MapView> view = makeRef<MapView>();
  Subscription frame = events::onFrame([this] { view->advance(true); });
};

TEST_F(MapViewTest, FollowsAFingerSmoothlyAndAllTheWay) {
  const double start = onScreen().x;
  drag(1, {100, 200}, {200, 200});
  step();
  // One frame covers 15 of the finger's 100 units, so the map eases after it.
  EXPECT_NEAR(onScreen().x - start, 15, 1e-6);

  engine->touch(Phase::Ended, 1, {200, 200});
  wait(SETTLE_TIME);
  EXPECT_NEAR(onScreen().x - start, 100, 1e-3);
}

TEST_F(MapViewTest, AnEdgeStopsAtItsLimitAndSpringsBackWhenLetGo) {
  view->centreOn({160, MAP_SIZE - 284});
  drag(1, {10, 500}, {310, 100});
  wait(SETTLE_TIME);
  EXPECT_NEAR(onScreen().x, 80, 0.1);
  EXPECT_NEAR(onScreen({0, MAP_SIZE}).y, 568 - 128, 0.1);

  engine->touch(Phase::Ended, 1, {310, 100});
  wait(SETTLE_TIME);
  EXPECT_NEAR(onScreen().x, 16, 1);
  EXPECT_NEAR(onScreen({0, MAP_SIZE}).y, 568 - 64, 1);
}

TEST_F(MapViewTest, PinchesAboutTheFingersWithinTheZoomBounds) {
  const Point between = view->mapGroup->contentToLocal({160, 200});
  engine->touch(Phase::Began, 1, {10, 200});
  drag(2, {310, 200}, {170, 200});
  engine->touch(Phase::Moved, 1, {150, 200});
  // A third finger must not disturb the pinch. The first two close from 300 units to 20, which
  // asks for a zoom of 1/15 and is held at 0.25, while their midpoint stays at 160.
  drag(3, {50, 50}, {300, 500});
  wait(SETTLE_TIME);
  EXPECT_EQ(view->zoom(), 0.25);
  EXPECT_NEAR(onScreen(between).x, 160, 1e-3);

  engine->touch(Phase::Moved, 1, {10, 200});
  engine->touch(Phase::Moved, 2, {310, 200});
  wait(SETTLE_TIME);
  EXPECT_EQ(view->zoom(), 1);
}

TEST_F(MapViewTest, ForgetsAFingerThatLiftsWhileInputIsOff) {
  engine->touch(Phase::Began, 1, {10, 200});
  view->disableInput();
  EXPECT_EQ(events::focus(), nullptr);
  engine->touch(Phase::Ended, 1, {10, 200});

  view->enableInput();
  // Were finger 1 still remembered, this move would narrow a gap of 290 units to 190 and zoom out.
  drag(2, {300, 200}, {200, 200});
  wait(SETTLE_TIME);
  EXPECT_EQ(view->zoom(), 1) << "one finger was taken for a pinch";
}

}  // namespace
