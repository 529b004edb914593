#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/host/engine.h"
#include "support/outputs.h"
#include "support/temporary_folder.h"

// A running engine without the game: a fixed seed and date, an empty data folder, the built assets
// and a content area of 320 by 568. To launch it otherwise, change `options` and `relaunch`.
class EngineTest : public testing::Test {
 protected:
  static constexpr std::int64_t START_EPOCH = 1'700'000'000;

  EngineTest() { relaunch(); }

  // Ends the engine as if it were killed, and starts another on the same data folder.
  void relaunch() {
    engine.emplace(options);
    host::setContentArea(320, 568);
  }

  void step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) engine->step();
  }

  // Steps until at least that much game time has passed.
  void wait(double milliseconds) {
    step(static_cast<int>(std::ceil(milliseconds * host::FRAMES_PER_SECOND / 1000)));
  }

  void tap(Point point) {
    engine->touch(TouchEvent::Phase::Began, 1, point);
    step();
    engine->touch(TouchEvent::Phase::Ended, 1, point);
  }

  TemporaryFolder dataDir;
  host::LaunchOptions options{.dataDir = dataDir.path(), .seed = 1, .startEpoch = START_EPOCH};
  std::optional<Engine> engine;
};
