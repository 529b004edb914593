/*
 * Checks when the start-up reports ready and what its splash shows until then. Named tasks are
 * opened with startTask(), with or without a time-out, and closed with finishTask(). startCheck()
 * fixes which tasks are waited for and starts the clock for their time-outs.
 */
#include "core/startup.h"

#include "core/core_fixture.h"
#include "platform/display/display.h"

namespace {

class StartupTest : public CoreTest {
 protected:
  void startCheck() {
    startup->startCheck([this] { ++readyCalls; });
  }

  Ref<Startup> startup = makeRef<Startup>();
  // Counts the calls, so that a second report would show up.
  int readyCalls = 0;
};

TEST_F(StartupTest, WaitsForACriticalTaskHoweverLongItTakes) {
  startup->startTask("critical");
  startCheck();
  // Started after the check, so it is not waited for: ready is reported although it never
  // finishes.
  startup->startTask("tooLate");
  wait(20'000);
  EXPECT_EQ(readyCalls, 0);

  startup->finishTask("critical");
  wait(100);
  EXPECT_EQ(readyCalls, 1);
}

TEST_F(StartupTest, TimeOutsCountFromTheCheck) {
  startup->startTask("slow", 1000);
  // Longer than the time-out of 1000, yet ready comes only about 1000 after the check.
  wait(3000);
  startCheck();
  wait(950);
  EXPECT_EQ(readyCalls, 0);
  wait(100);
  EXPECT_EQ(readyCalls, 1);
}

TEST_F(StartupTest, GivesUpOnTimedTasksAfterFiveSecondsAndTakesTheirLateFinish) {
  startup->startTask("slow", 6000);
  startCheck();
  wait(4950);
  EXPECT_EQ(readyCalls, 0);
  wait(100);
  EXPECT_EQ(readyCalls, 1);
  EXPECT_TRUE(startup->isTaskDefined("slow"));

  startup->finishTask("slow");
  // The second finish meets a task that is already gone. Neither call may report ready again.
  startup->finishTask("slow");
  wait(2000);
  EXPECT_FALSE(startup->isTaskDefined("slow"));
  EXPECT_EQ(readyCalls, 1);
}

// The tasks that the check counts on share the bar; any other finish fills 5 % of what is left.
TEST_F(StartupTest, TheBarGrowsByEqualSharesOfTheTasksCountedAtTheCheck) {
  const auto bar = [] {
    // Children are numbered from 1, so this takes the last one: the splash on the stage, then the
    // bar within the splash.
    const auto splash = refCast<Group>(display::stage()->child(display::stage()->numChildren()));
    return splash->child(splash->numChildren())->width() / CONTENT_WIDTH;
  };
  const auto finish = [&](const char* name) {
    startup->finishTask(name);
    wait(150);
    return bar();
  };
  EXPECT_EQ(bar(), 0);
  for (const char* name : {"early", "a", "b", "c"}) startup->startTask(name, 60'000);
  // Finished before the check, "early" fills 5 % of the whole bar. The other three then share the
  // remaining 0.95, a third each.
  EXPECT_DOUBLE_EQ(finish("early"), 0.05);
  startCheck();
  EXPECT_DOUBLE_EQ(finish("a"), 0.05 + 0.95 / 3);
  EXPECT_DOUBLE_EQ(finish("b"), 0.05 + 0.95 * 2 / 3);
  EXPECT_DOUBLE_EQ(finish("c"), 1);
}

TEST_F(StartupTest, ACheckWithNothingToCallWhenReadyIsAFault) {
  EXPECT_DEATH(startup->startCheck(nullptr), "'successCallBack' parameter missing");
}

TEST_F(StartupTest, SplashStaysUntilTheEndOfItsWayOut) {
  startup->hideSplash();
  wait(950);
  EXPECT_TRUE(startup->isVisible());
  wait(100);
  EXPECT_FALSE(startup->isVisible());
  // With the splash gone, these calls must not start a transition.
  startup->toFront();
  startup->fadeoutSplash();
  EXPECT_EQ(transition::count(), 0);
}

}  // namespace
