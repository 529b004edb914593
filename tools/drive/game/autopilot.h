// Plays a run as a player would: it looks at the world, and its only way to act is to touch the
// screen.
//
// On each planet it forecasts a jump for every frame of the next two turns and picks the moment
// that is worth most, allowing for its own unsteady timing. It draws from a random generator of its
// own, so a game that it plays is the game that the same taps would give.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "drive/driver.h"
#include "drive/game/wishes.h"

namespace drive {

class Autopilot {
 public:
  static constexpr int WHOLE_RUN = 10 * 60 * 60;  // Frames; the clock ends a level much sooner.

  struct Options {
    Aim aim = Aim::Objective;  // `Aim::FlyAway` misses on purpose.
    double errorMs = 0;        // The deviation of a normal error in the timing of every jump.
    std::uint64_t seed = 1;
  };

  explicit Autopilot(Driver& driver) : Autopilot(driver, Options{}) {}
  Autopilot(Driver& driver, Options options);

  // Plays for so many steps, or until the character dies or a menu takes over, and returns the
  // steps taken. It waits for a run that is just starting. A reborn offer is left standing unless
  // the objective is to take it.
  int play(int frames = WHOLE_RUN);
  // The same, but stops as soon as the condition holds. False when it never did.
  bool playUntil(const std::function<bool()>& condition, int frames = WHOLE_RUN);

  const Options& options() const { return options_; }

 private:
  // What a plan took for granted.
  struct Premises {
    double spin = 0;
    bool isCameraMoving = false;
    bool isCometInSight = false;
    bool isMagnetActive = false;

    bool operator==(const Premises&) const = default;
  };

  struct Plan {
    Premises premises;
    std::optional<std::int64_t> jumpFrame;  // Absent: better to wait until something changes.
    int slip = 0;                           // The frames by which the tap will miss that moment.
  };

  bool isRunOn() const;
  void step();
  bool runErrand();
  void watchComet();
  bool isTimeToJump();
  Premises premises() const;
  std::optional<int> chooseWait() const;
  int drawSlip();

  Driver& driver_;
  Options options_;
  double deviation_;  // In frames.
  int windUp_;        // The frames before a jump in which it is too late to think again.
  std::mt19937_64 random_;

  std::optional<Plan> plan_;
  std::optional<Point> cometSeenAt_;
  std::optional<CometTrack> comet_;
  std::int64_t lastFrame_ = 0;
  std::int64_t landingFrame_ = 0;
  std::int64_t nextErrandFrame_ = 0;
};

}  // namespace drive
