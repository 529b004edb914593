/*
 * Sends text commands to a driver that owns a tiny application and checks the JSON it answers. The
 * tests put controls on the stage directly, and execute() or serve() then acts on that same stage.
 * Tap listeners write into pressedAt, so a press is known by where it landed.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/display/display.h"
#include "platform/native/native.h"
#include "platform/render/bitmap.h"
#include "support/temporary_folder.h"

namespace {

using testing::ElementsAre;

// Drives a tiny application whose controls note their presses.
class DriverTest : public testing::Test {
 protected:
  Ref<Rect> addControl(const std::string& name, Point centre) {
    auto control = display::newRect(centre, 40, 20);
    control->controlName = name;
    control->setTapListener([this](const TapEvent& tap) {
      pressedAt.push_back(tap.x);
      return true;
    });
    return control;
  }

  // Members are built in this order and destroyed in reverse, so the folder exists before the
  // driver takes its path and outlives the driver.
  TemporaryFolder dataDir;
  drive::Driver driver{{.dataDir = dataDir.path()},
                       {.application = {.start = [] { host::setContentArea(320, 568); }}}};
  std::vector<double> pressedAt;
};

TEST_F(DriverTest, OnlyWhatIsOnTheScreenIsListedAndTheTopmostIsPressed) {
  addControl("play", {50, 50});
  addControl("play", {150, 50});
  // At 40 wide this one covers x from -120 to -80, wholly left of the screen.
  addControl("play", {-100, 50});
  addControl("hidden", {50, 100})->isVisible = false;
  auto faded = display::newGroup();
  faded->alpha = 0;
  faded->insert(addControl("faded", {50, 150}));
  faded->insert(makeRef<Text>("unseen", TextStyle{}))->setPosition({100, 200});
  makeRef<Text>("seen", TextStyle{})->setPosition({100, 200});

  const Json ui = driver.execute("ui");
  EXPECT_EQ(ui["controls"], R"([{"name": "play", "x": 50, "y": 50, "w": 40, "h": 20},
                                {"name": "play", "x": 150, "y": 50, "w": 40, "h": 20}])"_json);
  ASSERT_EQ(ui["texts"].size(), 1U);
  EXPECT_EQ(ui["texts"][0]["text"], "seen");
  // Two listed controls share the name; the later one lies on top, so the tap arrives at x 150.
  EXPECT_EQ(driver.execute("press play")["ok"], true);
  EXPECT_THAT(pressedAt, ElementsAre(150));
}

TEST_F(DriverTest, ABadLineIsAnsweredWithAnErrorAndChangesNothing) {
  for (const char* line : {"", "dance", "frames", "frames -1", "frames 2x", "frames 1 2", "tap 1",
                           "tap nan 1", "touch hover 1 1 1", "press absent", "type text", "key",
                           "shot /absent/frame.png", "quit now"}) {
    const Json answer = driver.execute(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_FALSE(answer.value("error", "").empty()) << line;
  }
  // Frame 1 shows that none of the refused lines ran a step.
  EXPECT_EQ(driver.execute("frames 1")["frame"], 1);
}

TEST_F(DriverTest, EachLineGetsOneLineAndTheEndOfInputQuits) {
  native::openUrl("https://example.org");
  // The tap takes a step of its own, so "frames 0" reports 4 after "frames 3". Reading the outputs
  // empties them, and the last line is answered even without a newline.
  std::istringstream input("frames 3\r\ntap 1 1\nframes 0\noutputs\noutputs\n\xff");
  std::ostringstream output;
  driver.serve(input, output);
  EXPECT_EQ(output.str(), R"({"ok":true,"frame":3}
{"ok":true}
{"ok":true,"frame":4}
{"ok":true,"outputs":[{"kind":"url","value":"https://example.org"}]}
{"ok":true,"outputs":[]}
{"ok":false,"error":"unknown command '�'"}
)");
  EXPECT_TRUE(driver.engine().hasQuit());
}

TEST_F(DriverTest, AShotHasTheDevicesPixels) {
  addControl("play", {50, 50})->fillColor = {1, 0, 0};
  const std::string path = dataDir.path() + "/a frame.png";
  EXPECT_EQ(driver.execute("shot " + path)["drawCalls"], 1);
  const Bitmap shot = bitmap::load(path).value();
  // The 320 by 568 content area has two pixels to the unit, so the control's centre at 50, 50
  // falls on pixel 100, 100.
  EXPECT_EQ(shot.size(), (PixelSize{640, 1136}));
  EXPECT_EQ(shot.at(100, 100), (Pixel{255, 0, 0, 255}));
}

}  // namespace
