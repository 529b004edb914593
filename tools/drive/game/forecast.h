// What a jump would lead to, worked out with the world's own pull and without touching the world.
#pragma once

#include <optional>
#include <vector>

#include "world/bonus.h"

namespace drive {

// A comet in flight, as seen on two frames in a row.
struct CometTrack {
  Point position;
  Point step;
};

struct Flight {
  enum class Ending { Landed, FlewAway, Burnt, Swallowed };

  int wait = 0;  // The frames before the tap.
  Ending ending = Ending::FlewAway;
  const Planet* planet = nullptr;  // The one that ended it.
  std::vector<Point> path;         // One point for each frame.
  bool catchesComet = false;
  // Those met while waiting for the jump, then those met on a way that ends in a landing.
  std::vector<const Bonus*> bonuses;
};

// Holds for the frame in which it was made, with the character standing on a planet.
class Forecast {
 public:
  explicit Forecast(std::optional<CometTrack> comet);

  // The flight that a tap after so many frames would start.
  Flight jumpAfter(int wait) const;

 private:
  struct Prize {
    const Bonus* bonus;
    std::optional<int> metStanding;  // The frame in which the turning planet brings it along.
  };

  Point standingPlace(int frame) const;
  std::optional<int> frameMetStanding(const Bonus& bonus) const;
  bool isInView(Point point) const;
  bool meetsComet(Point point, int frame) const;
  void fly(Flight& flight) const;
  void collect(Flight& flight) const;

  const Planet& start_;
  const Planet& target_;
  std::vector<const Planet*> planets_;
  std::vector<Prize> prizes_;
  std::optional<CometTrack> comet_;
  // The camera: where the world's origin and its two unit steps lie on the screen.
  Point origin_;
  Point alongX_;
  Point alongY_;
};

// The frames that the planet takes to turn once, at its present pace.
int framesPerTurn(const Planet& planet);

}  // namespace drive
