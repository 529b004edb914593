#pragma once

#include <optional>
#include <string_view>

#include "drive/driver.h"
#include "support/temporary_folder.h"

// The whole game at 640 by 1136 and high detail, on the map, at some point of the story. The date
// is fixed, so the same seed and the same taps give the same game.
class Story {
 public:
  // With no level given, every level is passed.
  explicit Story(std::uint64_t seed = 1, std::optional<int> level = std::nullopt);

  // From the map.
  void enterNewestLevel();
  void enterEndlessRun();
  // From a death.
  void retry();
  void zoomMapOut();

  drive::Driver& driver() { return driver_; }

 private:
  void press(std::string_view name);

  TemporaryFolder folder_;
  drive::Driver driver_;
};
