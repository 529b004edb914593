#pragma once

#include <string_view>

#include "drive/driver.h"
#include "support/temporary_folder.h"

namespace fuzz {

// One launch of the whole game on an empty data folder. It begins just before the game looks for
// its saves. Whatever goes wrong ends the process, which is how libFuzzer hears of it.
class Session {
 public:
  explicit Session(host::LaunchOptions options = {});

  // Steps until the main menu or the pause menu takes input.
  void finishStartup();
  // Plays on for some seconds, along one of several tours, and checks what it would then save. The
  // input chooses the tour, so that a finding repeats.
  void tour(std::string_view input);

  drive::Driver& driver() { return driver_; }

 private:
  TemporaryFolder dataDir_;
  drive::Driver driver_;
};

// An object as the lines of the oldest save format.
std::string olderLines(const Json& records);

}  // namespace fuzz
