// One player's time with the game, from one seed: a device, a profile, and a log of what was done.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "drive/driver.h"
#include "drive/game/autopilot.h"
#include "monkey/coherence.h"
#include "monkey/places.h"
#include "monkey/soundness.h"

namespace monkey {

// The game did something that it never may.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Session {
 public:
  bool isLogPaused = false;

  // The seed also picks the platform, the edition, the screen and how far the profile has come.
  Session(std::uint64_t seed, const std::string& dataDir, Places& places);

  // Carries out one line of the driver's language, then checks the profile and the screen. Throws
  // `Failure`. If the line made the game leave, it is launched again.
  void run(const std::string& line);
  void wait(int frames);
  void restart();
  // Lets the autopilot play for so many steps, or until a death or a black hole takes the
  // character.
  void autoplay(drive::Autopilot::Options pilot, int frames);

  [[noreturn]] void fail(const std::string& what);

  // The monkey's own dice, which leave the game's alone. Both bounds are included.
  int roll(int low, int high);
  template <class List>
  const auto& pick(const List& list) {
    return list[static_cast<std::size_t>(roll(0, static_cast<int>(std::size(list)) - 1))];
  }

  drive::Driver& driver() { return *driver_; }
  std::int64_t steps() const;

 private:
  void launch();
  void grantProgress();
  void check();
  void note(const std::string& line);

  std::mt19937_64 dice_;
  host::LaunchOptions options_;
  std::optional<drive::Driver> driver_;
  std::optional<Soundness> soundness_;
  Coherence coherence_;
  Places& places_;
  std::int64_t stepsOfEarlierLaunches_ = 0;
  std::deque<std::string> log_;
};

}  // namespace monkey
