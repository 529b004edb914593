#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "drive/game/orbitune.h"
#include "drive/screen_reader.h"
#include "gameplay/game.h"
#include "support/outputs.h"
#include "support/temporary_folder.h"

// The whole game in the test's own process, with a fixed seed and date and an empty data folder.
// Set `options` (platform, edition, size, `settings["PARSE_HOST"]`), then `launch` and play.
class GameTest : public testing::Test {
 protected:
  static constexpr std::int64_t START_EPOCH = 1'700'000'000;
  static constexpr double PATIENCE = 20'000;  // Milliseconds of game time that a wait may last.

  // Starts the game and runs no step.
  void start() { driver.emplace(options, drive::orbitune()); }

  // Starts the game and waits for its start-up to finish.
  void launch() {
    start();
    ASSERT_TRUE(waitUntil(game::isStartupFinished)) << "the start-up never finished";
  }

  // Ends the game without warning. The next launch is a minute later by the calendar.
  void kill() {
    options.startEpoch = host::epochSeconds() + 60;
    driver.reset();
  }

  // Leaves the game as a player would, and launches it again on the same data.
  void restart() {
    driver->engine().quit();
    kill();
    launch();
  }

  // One line of the driver's language, which must succeed: `run("key back")`, `run("state")`.
  Json run(const std::string& line) {
    Json answer = driver->execute(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.value("error", "");
    return answer;
  }

  void step(int frames = 1) { driver->frames(frames); }
  void wait(double milliseconds) { step(framesIn(milliseconds)); }
  void tap(Point point) { driver->tap(point); }

  // Steps until the condition holds. False when it never did.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limit = PATIENCE) {
    for (int left = framesIn(limit); !condition(); --left) {
      if (left == 0) return false;
      step();
    }
    return true;
  }

  // Steps until the control is on the screen and has come to rest there.
  [[nodiscard]] bool waitForControl(const std::string& name, double limit = PATIENCE) {
    constexpr int FRAMES_AT_REST = 20;
    constexpr double WOBBLE = 3;  // Many buttons breathe or float.
    Point place;
    int framesThere = 0;
    return waitUntil(
        [&] {
          const std::optional<Bounds> box = drive::findControl(name);
          if (!box || std::hypot(box->centre().x - place.x, box->centre().y - place.y) > WOBBLE) {
            place = box.value_or(Bounds{}).centre();
            framesThere = 0;
          }
          return ++framesThere > FRAMES_AT_REST;
        },
        limit);
  }

  // Waits for the control as `waitForControl` does, then taps it. `run("press x")` does not wait.
  void press(const std::string& name) {
    ASSERT_TRUE(waitForControl(name))
        << "no '" << name << "' among " << testing::PrintToString(controls());
    driver->press(name);
  }

  static bool hasControl(const std::string& name) { return drive::findControl(name).has_value(); }
  static std::vector<std::string> controls() { return labelsOf(drive::readScreen().controls); }
  static std::vector<std::string> texts() { return labelsOf(drive::readScreen().texts); }

  // Whether any text on the screen contains these words.
  static bool showsText(const std::string& words) {
    return std::ranges::any_of(
        texts(), [&](const std::string& text) { return text.find(words) != std::string::npos; });
  }

  TemporaryFolder dataDir;
  host::LaunchOptions options{.dataDir = dataDir.path(), .seed = 1, .startEpoch = START_EPOCH};
  std::optional<drive::Driver> driver;

 private:
  static int framesIn(double milliseconds) {
    return static_cast<int>(std::ceil(milliseconds * host::FRAMES_PER_SECOND / 1000));
  }

  static std::vector<std::string> labelsOf(const std::vector<drive::ScreenItem>& items) {
    std::vector<std::string> labels(items.size());
    std::ranges::transform(items, labels.begin(), &drive::ScreenItem::label);
    return labels;
  }
};
