// Curves and repeatable randomness for computed pictures.
#pragma once

#include <numbers>

namespace art::world {

constexpr double TURN = 2 * std::numbers::pi;

// Rises smoothly from 0 at `from` to 1 at `to`, which may lie either way round.
double ramp(double from, double to, double value);

// 1 at a distance of 0, and all but 0 from twice the width on.
double bell(double distance, double width);

// From 0 to 1, fast at first.
double easeOut(double t);

// A number from 0 up to 1 that depends on its arguments alone.
double chance(int a, int b, int c = 0);

// Cloudy noise of about -1 to 1 that repeats when x or y moves on by 1.
struct Noise {
  int seed;
  // How many of the largest features fit across and down.
  int columns, rows;
  int octaves;

  double operator()(double x, double y) const;
};

}  // namespace art::world
