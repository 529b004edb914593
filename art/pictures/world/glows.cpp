// Soft lights and shadows.

#include <cmath>

#include "world/painters.h"

namespace art::world {
namespace {

void paintDot(const Canvas& canvas) {
  const double radius = canvas.width / 2;
  canvas.shade([&](double x, double y) {
    const double inside =
        std::max(0.0, 1 - std::pow(std::hypot(x / radius - 1, y / radius - 1), 2));
    return Colour{1, 1, 1, inside * inside * inside};
  });
}

}  // namespace

Painters glowPainters() { return {{"dot", paintDot}}; }

}  // namespace art::world
