/*
 * Checks what a launch promises the application: a repeatable clock and dice, a device that fits
 * the screen size, paired touches, ordered life cycle events and a clean shutdown. The engine
 * tests change the fixture's options and call relaunch() to make them count, while step() moves
 * the clock by a sixtieth of a second. The program tests need no engine fixture and go through the
 * command line instead.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/base/asset_error.h"
#include "platform/display/display.h"
#include "platform/host/program.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "platform/native/native.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using Phase = TouchEvent::Phase;
using HostTest = EngineTest;

TEST_F(HostTest, EachLaunchRepeatsTheClockTheDateAndTheDice) {
  // 150 steps at 60 a second make 2500 ms; the date counts whole seconds, so it has moved by 2.
  step(150);
  EXPECT_EQ(host::now(), 2500);
  EXPECT_EQ(host::epochSeconds(), START_EPOCH + 2);
  const double roll = rng::uniform();

  relaunch();
  EXPECT_EQ(host::now(), 0);
  EXPECT_EQ(rng::uniform(), roll);
  options.seed = 2;
  relaunch();
  EXPECT_NE(rng::uniform(), roll);
}

TEST_F(HostTest, DiceReachBothBoundsCutTowardsZero) {
  std::set<int> seen;
  // The bounds are cut to -1 and 2, where rounding down would let -2 in. 500 rolls over four
  // values make a missed one very unlikely.
  for (int roll = 0; roll < 500; ++roll) seen.insert(rng::between(-1.9, 2.9));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

TEST_F(HostTest, ASquarishScreenIsATabletOnEveryPlatform) {
  const auto diagonal = [] {
    return std::hypot(*host::device().widthInInches, *host::device().heightInInches);
  };
  EXPECT_LT(diagonal(), 6.9);
  // 768 by 1024 is a ratio of 4 to 3 and counts as a tablet; 640 by 960 below, at 3 to 2, is still
  // a phone.
  options.size = {768, 1024};
  relaunch();
  EXPECT_GT(diagonal(), 6.9);
  options.platform = host::Platform::Ios;
  relaunch();
  EXPECT_EQ(host::device().model, "iPad");
  options.size = {640, 960};
  relaunch();
  EXPECT_EQ(host::device().model, "iPhone");
}

TEST_F(HostTest, ShutdownFreesNodesThatHoldThemselves) {
  // The comma runs stage() before the count, here and after the relaunch, so that nodes it may
  // create are in both numbers.
  const int nodesAtLaunch = (display::stage(), display::liveNodeCount());
  {
    auto node = display::newGroup();
    // The listener holds a reference to the node that owns it, a cycle that reference counting
    // alone cannot free. The timer and the alert hold the node as well.
    node->setTouchListener([node](const TouchEvent&) { return true; });
    timer::performWithDelay(10, [node] { FAIL() << "a timer outlived its launch"; });
    native::showAlert("Title", "Message", {"OK"}, [node](auto) {});
  }
  relaunch();
  EXPECT_EQ((display::stage(), display::liveNodeCount()), nodesAtLaunch);
  // The timer was due after 10 ms, within the first step, so these steps would fire it if it had
  // survived the relaunch.
  step(5);
}

TEST_F(HostTest, EveryTouchHasOneBeginningAndOneEnd) {
  std::vector<Phase> phases;
  const Subscription touches = events::onTouch([&](const TouchEvent& event) {
    phases.push_back(event.phase);
    return true;
  });
  // A move without a beginning is dropped. The second Began for the same finger first cancels the
  // touch in progress, suspend() cancels the new one, and the late Ended then has nothing left to
  // end.
  engine->touch(Phase::Moved, 1, {5, 5});
  engine->touch(Phase::Began, 1, {5, 5});
  engine->touch(Phase::Began, 1, {9, 9});
  engine->suspend();
  engine->resume();
  engine->touch(Phase::Ended, 1, {9, 9});
  EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Cancelled, Phase::Began, Phase::Cancelled));
}

TEST_F(HostTest, LifeCycleEventsComeOnceAndARequestedExitFollowsTheStep) {
  using enum SystemEvent;
  std::vector<SystemEvent> heard;
  const Subscription system = events::onSystem([&](SystemEvent event) { heard.push_back(event); });
  // The subscription has to exist before this call for ApplicationStart to be heard. The resume
  // without a suspend and the second suspend add no events.
  engine->start();
  engine->resume();
  engine->suspend();
  engine->suspend();
  engine->resume();
  native::requestExit();
  EXPECT_FALSE(engine->hasQuit());
  // The request takes effect at the end of the first step, so the other two do not run and the
  // frame number stays at 1. The later quit() sends no second exit event.
  step(3);
  engine->quit();
  EXPECT_THAT(
      heard, ElementsAre(ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit));
  EXPECT_EQ(host::frameNumber(), 1);
}

int runWith(std::vector<const char*> flags, const std::function<void(host::LaunchOptions)>& body) {
  // Argument parsing expects the program's own name in front, as main() receives it.
  flags.insert(flags.begin(), "program");
  return host::runProgram(static_cast<int>(flags.size()), flags.data(), {}, body);
}

TEST(ProgramTest, FlagsBecomeLaunchOptions) {
  host::LaunchOptions read;
  EXPECT_EQ(runWith({"--platform", "ios", "--edition", "free", "--size", "768x1024", "--debug",
                     "--data-dir", "here", "--seed", "0", "--now", "12"},
                    [&](const auto& options) { read = options; }),
            0);
  EXPECT_EQ(read.platform, host::Platform::Ios);
  EXPECT_TRUE(!read.isPaid && read.isDebug);
  EXPECT_EQ(read.size, (PixelSize{768, 1024}));
  EXPECT_EQ(read.dataDir, "here");
  EXPECT_EQ(read.seed, 0U);
  EXPECT_EQ(read.startEpoch, 12);
}

TEST(ProgramTest, ABadFlagOrAssetEndsInOneLine) {
  // The empty last case has no flag to refuse, so the body runs and throws. Its message holds a
  // line break, which must come out as a space to keep the report on one line.
  const std::vector<std::vector<const char*>> cases = {
      {"--colour"},           {"--platform", "tv"},    {"--size", "640"}, {"--size", "0x100"},
      {"--size", "640x960x"}, {"--seed", "something"}, {"--now", "-5"},   {}};
  for (const auto& flags : cases) {
    testing::internal::CaptureStderr();
    EXPECT_NE(runWith(flags, [](const auto&) { throw AssetError("a.png", "is\ntorn"); }), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr(flags.empty() ? "a.png: is torn" : flags[0]));
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
}

}  // namespace
