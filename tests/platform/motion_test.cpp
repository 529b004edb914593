/*
 * Steps the engine by sixtieths of a second and checks tweens and timers at exact points in time.
 * Most expectations rest on 100 ms being six steps: five leave the work unfinished and the sixth
 * completes it. Callbacks count calls or append letters, which shows how often and in what order
 * they ran. The easing curves are plain functions and are checked without an engine.
 */
#include "platform/motion/timer.h"
#include "support/drawing_fixture.h"

namespace {

using Tweens = EngineTest;
using Timers = EngineTest;
using testing::ElementsAre;

TEST(Easing, CurvesRunFromZeroToOneThroughTheirKnownValues) {
  using namespace easing;
  // The values are the curves at 0.25, for example 2 * 0.25 * 0.25 = 0.125 for inOutQuad. inBack
  // is negative there because it pulls back before moving forward.
  const std::pair<Easing, double> atAQuarter[] = {
      {linear, 0.25},    {inQuad, 0.0625},  {outQuad, 0.4375},   {inOutQuad, 0.125},
      {inExpo, 0.0055},  {outExpo, 0.8232}, {outCirc, 0.6614},   {inOutCirc, 0.0670},
      {inBack, -0.0641}, {outBack, 0.8174}, {outElastic, 0.9116}};
  for (const auto& [curve, value] : atAQuarter) {
    // The plain formula 2^(10(t - 1)) gives about 0.001 at t = 0, so an exponential curve has to
    // meet its ends exactly to pass this tolerance.
    EXPECT_NEAR(curve(0), 0, 1e-9) << value;
    EXPECT_NEAR(curve(0.25), value, 1e-4);
    EXPECT_NEAR(curve(1), 1, 1e-9) << value;
  }
  EXPECT_DOUBLE_EQ(inOutQuad(0.75), 0.875);
}

TEST_F(Tweens, EndOnTheExactStepWithTheExactValueWheneverTheyStart) {
  const auto node = display::newGroup();
  // A round takes seven steps, so the tweens start at many different clock values, where rounding
  // could otherwise make one end a step early or late.
  for (int round = 0; round < 300; ++round) {
    int completions = 0;
    node->x = 0.7;
    transition::to(node, {.x = 0.1, .time = 100, .onComplete = [&] { ++completions; }});
    step(5);
    ASSERT_EQ(completions, 0);
    step();
    ASSERT_EQ(completions, 1);
    // Compared exactly: adding the difference of 0.1 and 0.7 to 0.7 may miss 0.1 in the last
    // digit, so the end value has to be set as given.
    ASSERT_EQ(node->x, 0.1);
    step();
  }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndRunSideBySide) {
  const auto rect = display::newRect({}, 10, 10);
  bool hasStarted = false;
  transition::to(
      rect,
      {.rotation = 720, .width = 10, .delta = true, .time = 100, .delay = 100, .onStart = [&] {
         hasStarted = true;
       }});
  transition::to(rect, {.scale = 3, .maskX = 4, .filterAmount = 5, .time = 0});
  step(5);
  EXPECT_FALSE(hasStarted);
  EXPECT_THAT((std::array{rect->xScale, rect->yScale, rect->mask.x, rect->filter.amount}),
              ElementsAre(3, 3, 4, 5));

  // Set during the delay, so the tween must start from 100. After nine steps, 150 ms, it is half
  // way through its 100 ms: 100 + 720 / 2 = 460, and the width is 10 + 10 / 2 = 15.
  rect->rotation = 100;
  step(4);
  EXPECT_TRUE(hasStarted);
  EXPECT_DOUBLE_EQ(rect->rotation, 460);
  EXPECT_DOUBLE_EQ(rect->width(), 15);
}

TEST_F(Tweens, RepeatFromTheirStartAndCompleteOnce) {
  const auto node = display::newGroup();
  int completions = 0;
  transition::to(node,
                 {.x = 60, .time = 100, .iterations = 3, .onComplete = [&] { ++completions; }});
  // Eight steps are 133.3 ms, a third of the way into the second run, hence 20 of 60. Ten more
  // reach 300 ms, the end of the third.
  step(8);
  EXPECT_NEAR(node->x, 20, 1e-9);
  step(10);
  EXPECT_EQ(node->x, 60);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, CancellingFiresNoCompletionAndSparesOthers) {
  const auto node = display::newGroup();
  const auto other = display::newGroup();
  const Action fail = [] { ADD_FAILURE(); };
  transition::to(node, {.x = 1, .onComplete = fail});
  transition::to(node, {.y = 1, .delay = 50, .onStart = fail});
  transition::to(other, {.x = 1});
  // Declared first and captured by reference, because value() returns the handle only after the
  // callback has been made. The callback then cancels its own tween while that tween is being
  // updated.
  TweenHandle own;
  own = transition::value(
      {.time = 1, .onUpdate = [&](double) { transition::cancel(own); }, .onComplete = fail});
  transition::cancel(node);
  wait(600);
  EXPECT_EQ(node->x, 0);
  EXPECT_EQ(other->x, 1);
  EXPECT_EQ(transition::count(), 0);
}

TEST_F(Tweens, RunOutOnARemovedNodeButNeitherRepeatNorBeginThere) {
  auto node = display::newGroup();
  int completions = 0;
  transition::to(node,
                 {.x = 1, .time = 100, .iterations = 9, .onComplete = [&] { ++completions; }});
  step();
  node->removeSelf();
  EXPECT_FALSE(transition::to(node, {.y = 1}));
  // Gives up the test's own reference, so the live node count can reach 0 once the tween has
  // ended. The current run of 100 ms still completes, but the other eight are dropped.
  node = nullptr;
  step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(display::liveNodeCount(), 0);
}

TEST_F(Timers, RepeatWithoutDrift) {
  int calls = 0;
  int limitedCalls = 0;
  step();
  timer::performWithDelay(
      40, [&] { ++calls; }, timer::FOREVER);
  timer::performWithDelay(
      40, [&] { ++limitedCalls; }, 3);
  // 60,000 / 40 = 1500. 40 ms is 2.4 steps, so counting each delay from the step that fired the
  // last call would stretch it to three steps, 50 ms, and give 1200.
  wait(60'000);
  EXPECT_EQ(calls, 1500);
  EXPECT_EQ(limitedCalls, 3);
  EXPECT_EQ(timer::count(), 1);
}

TEST_F(Timers, FireInOrderOfDueTimeAndMayChangeEachOther) {
  std::string order;
  TimerHandle doomed;
  TimerHandle own;
  timer::performWithDelay(10, [&] { order += 'c'; });
  own = timer::performWithDelay(
      0,
      [&] {
        timer::cancel(own);
        timer::cancel(doomed);
        // Added while timers are firing, so it waits for a later step even with no delay; the
        // first step ends with "abc". Equal due times fire in the order they were added, a before
        // b.
        timer::performWithDelay(0, [&] { order += 'd'; });
        order += 'a';
      },
      timer::FOREVER);
  timer::performWithDelay(0, [&] { order += 'b'; });
  doomed = timer::performWithDelay(5, [&] { order += 'x'; });
  EXPECT_EQ(order, "");
  step();
  EXPECT_EQ(order, "abc");
  step(5);
  EXPECT_EQ(order, "abcd");
}

TEST_F(Timers, KeepTheirRemainderWhilePaused) {
  bool hasFired = false;
  const TimerHandle handle = timer::performWithDelay(100, [&] { hasFired = true; });
  // Two steps use 33.3 of the 100 ms and leave four steps to go. The 20 paused steps do not count,
  // and repeating pause() or resume() changes nothing.
  step(2);
  timer::pause(handle);
  step(20);
  timer::pause(handle);
  timer::resume(handle);
  step(3);
  timer::resume(handle);
  EXPECT_FALSE(hasFired);
  step();
  EXPECT_TRUE(hasFired);
}

}  // namespace
