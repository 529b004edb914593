/*
 * Relaunches the engine with altered options and checks what configure() makes of them: the
 * edition flags, the content area, the built-in defaults and whether the log prints. A test
 * changes options first and calls launch() afterwards, because the values come from the launch
 * that follows. Results are read from globals such as isPaidVersion, CONTENT_WIDTH and
 * deployment(), so each row of a table needs a launch of its own.
 */
#include "core/config.h"

#include "core/log.h"
#include "platform/display/display.h"
#include "state/game_params.h"
#include "support/engine_fixture.h"

namespace {

using host::Platform;

class ConfigTest : public EngineTest {
 protected:
  void launch() {
    relaunch();
    configure();
  }
};

TEST_F(ConfigTest, EditionGoesByThePackageOnAndroidAndByTheBuildElsewhere) {
  options.settings = {{"ANDROID_PAID_PACKAGE", "a.paid"},
                      {"ANDROID_FREE_PACKAGE", "a.free"},
                      {"IOS_PAID_PACKAGE", "i.paid"},
                      {"IOS_FREE_PACKAGE", "i.free"}};
  // Two Android rows set isPaidBuild against the reported package, so they pass only if the
  // package decides. The rows for the other platforms report an Android name and must follow
  // isPaidBuild instead. "repackaged" matches neither setting: both flags stay false and the
  // recorded package falls back to "a.free".
  const struct {
    Platform platform;
    const char* reportedPackage;
    bool isPaidBuild;
    bool paid;
    bool free;
    const char* record;
  } cases[] = {
      {Platform::Android, "a.paid", false, true, false, "a.paid"},
      {Platform::Android, "a.free", true, false, true, "a.free"},
      {Platform::Android, "repackaged", true, false, false, "a.free"},
      {Platform::Ios, "a.free", true, true, false, "i.paid"},
      {Platform::Simulator, "a.paid", false, false, true, "i.free"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    options.platform = row.platform;
    options.package = row.reportedPackage;
    options.isPaid = row.isPaidBuild;
    launch();
    EXPECT_EQ(isPaidVersion, row.paid);
    EXPECT_EQ(isFreeVersion, row.free);
    EXPECT_EQ(systemValues.package, row.record);
    // An unknown package is not free, so it gets the multiplier 1, like the paid edition.
    EXPECT_EQ(gameParams.diamondPercentageMul, row.free ? 2 : 1);
    EXPECT_EQ(isDebug, row.platform == Platform::Simulator);
  }
}

TEST_F(ConfigTest, ContentAreaTakesTheShapeOfTheScreen) {
  // One side stays at its base size and the other follows the screen: 1136 * 320 / 640 = 568 for
  // the tall phone, 768 * 480 / 1024 = 360 for the tablet.
  const struct {
    PixelSize pixels;
    Point content;
    bool tall;
    bool tablet;
  } cases[] = {{{640, 1136}, {320, 568}, true, false},
               {{640, 960}, {320, 480}, false, false},
               {{768, 1024}, {360, 480}, false, true}};
  for (const auto& row : cases) {
    options.size = row.pixels;
    launch();
    EXPECT_EQ((Point{CONTENT_WIDTH, CONTENT_HEIGHT}), row.content);
    EXPECT_EQ(display::contentCentre(), row.content / 2);
    EXPECT_EQ(isDisplayTall, row.tall);
    EXPECT_EQ(isTablet, row.tablet);
  }
}

// A change to either would make every player's saves unreadable.
TEST_F(ConfigTest, DefaultsThatKeyTheSavesNeverChange) {
  launch();
  EXPECT_EQ(deployment().saveKey, "7c41e9b05a2f4d38b6e1c09f83d57a26");
  EXPECT_EQ(UDIDvalue, "4071938256104");
}

// Each service is registered with its own address, and only one on this computer can reach the
// game.
TEST_F(ConfigTest, TheLoginsComeBackToFixedAddressesOfTheirOwnOnThisComputer) {
  launch();
  EXPECT_EQ(deployment().facebookRedirect, "http://127.0.0.1:23817/orbitune/signed-in");
  EXPECT_EQ(deployment().twitterCallback, "http://127.0.0.1:23818/orbitune/signed-in");
}

TEST_F(ConfigTest, OnlyADebugVersionLogsAndItsOverlayStaysBounded) {
  const auto writeLines = [](int count) {
    testing::internal::CaptureStderr();
    if (!G_log) G_log = makeRef<Log>();
    for (int i = 0; i < count; ++i) G_log->error("trouble");
    return testing::internal::GetCapturedStderr();
  };
  launch();
  EXPECT_EQ(writeLines(1), "");
  EXPECT_EQ(display::stage()->numChildren(), 0);

  options.isDebug = true;
  launch();
  EXPECT_TRUE(writeLines(64).ends_with("!! trouble\n"));
  wait(500);
  // Counted once 64 lines have filled the overlay, so ten more must leave the number of live nodes
  // unchanged.
  const int nodes = display::liveNodeCount();
  writeLines(10);
  wait(500);
  EXPECT_EQ(display::liveNodeCount(), nodes);
}

}  // namespace
