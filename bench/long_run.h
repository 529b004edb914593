#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "story.h"

// An endless run of over 500 hops. The autopilot plays it once, and from then on it is played back
// from its taps, so that the autopilot's thinking is no part of what is measured.
class LongRun {
 public:
  static constexpr int HOPS = 520;

  LongRun();

  static std::size_t stepCount() { return recording().hopsByStep.size(); }
  // The hops made by the end of that step.
  static int hopsAt(std::size_t step) { return recording().hopsByStep[step]; }

  // Plays the next step, with its tap if it has one.
  void step();

 private:
  struct Recording {
    std::uint64_t seed = 0;
    std::map<std::size_t, Point> taps;
    std::vector<int> hopsByStep;
  };

  static const Recording& recording();
  // Absent when the autopilot died on the way.
  static std::optional<Recording> record(std::uint64_t seed);

  // Comes first: recording needs a game of its own, and there is one at a time.
  const Recording& recording_ = recording();
  Story story_{recording_.seed};
  std::size_t next_ = 0;
};
