/*
 * Hashes integers into repeatable bits and builds cloudy noise from them, next to a few plain
 * curves. The noise adds up octaves of a wrapping grid, whose corner slopes come from the hash and
 * are blended with ramp. Nothing is stored between calls, so equal arguments give equal results.
 */
#include "world/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art::world {
namespace {

std::uint32_t scramble(int a, int b, int c) {
  std::uint32_t bits = a * 0x9e3779b1u + b * 0x85ebca77u + c * 0xc2b2ae3du + 0x27d4eb2fu;
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  return bits ^ bits >> 16;
}

// Gradient noise on a grid that wraps round. x and y run from 0 up to 1.
double gridNoise(double x, double y, int columns, int rows, int seed) {
  const int column = static_cast<int>(x * columns), row = static_cast<int>(y * rows);
  const double u = x * columns - column, v = y * rows - row;
  const auto corner = [&](int right, int down) {
    // The modulo gives the last column the slopes of column 0 on its right, so opposite edges meet
    // without a seam.
    const std::uint32_t bits = scramble((column + right) % columns, (row + down) % rows, seed);
    return ((bits & 0xffff) / 32768.0 - 1) * (u - right) +
           ((bits >> 16) / 32768.0 - 1) * (v - down);
  };
  const double across = ramp(0, 1, u);
  const double top = std::lerp(corner(0, 0), corner(1, 0), across);
  const double bottom = std::lerp(corner(0, 1), corner(1, 1), across);
  return 2 * std::lerp(top, bottom, ramp(0, 1, v));
}

}  // namespace

double ramp(double from, double to, double value) {
  // With `from` above `to` both differences are negative: ramp(1, 0.4, 0.7) takes -0.3 / -0.6, or
  // 0.5. Equal ends would divide by zero.
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double bell(double distance, double width) {
  return std::exp(-distance * distance / (width * width));
}

double easeOut(double t) { return 1 - std::pow(1 - t, 3); }

double chance(int a, int b, int c) { return scramble(a, b, c) / 4294967296.0; }

double Noise::operator()(double x, double y) const {
  double sum = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const int detail = 1 << octave;
    // Each octave is shifted, or their grids would line up and show.
    x += 0.137;
    y += 0.291;
    // Whole multiples of the grid keep the repeat at 1, while cells and strength halve with each
    // octave.
    sum += gridNoise(x - std::floor(x), y - std::floor(y), columns * detail, rows * detail,
                     seed * 16 + octave) /
           detail;
  }
  return sum;
}

}  // namespace art::world
