// The two pictures that the sky is layered from. Both are seamless.

#include <array>
#include <cmath>

#include "world/brush.h"
#include "world/noise.h"
#include "world/painters.h"

namespace art::world {
namespace {

// The sectors' tints are dark, so the cloud is pale. It leans a little to warm or to cool, which
// the tint turns into neighbouring hues. The game wraps it by half its size: it repeats 2 x 2.
void paintNebula(const Canvas& canvas) {
  constexpr Noise SWIRL_X{1, 2, 3, 3}, SWIRL_Y{2, 2, 3, 3}, CLOUD{7, 2, 3, 5}, WARMTH{4, 1, 2, 2};
  canvas.shade([&](double x, double y) {
    const double u = 2 * x / canvas.width, v = 2 * y / canvas.height;
    const double cloud = CLOUD(u + 0.1 * SWIRL_X(u, v), v + 0.06 * SWIRL_Y(u, v));
    const double light = 0.44 + 0.38 * ramp(-0.8, 0.5, cloud) + 0.18 * ramp(0, 0.2, cloud);
    const double warmth = ramp(-0.6, 0.6, WARMTH(u, v));
    return Colour{light * (0.65 + 0.35 * warmth), light * (1 - 0.2 * warmth), light};
  });
}

// Veils of coloured dust. They give every sector's sky a second and a third hue.
void paintDust(const Canvas& canvas) {
  constexpr Noise SWIRL{11, 5, 5, 2}, VEIL{12, 4, 4, 5}, HUE{13, 3, 3, 1};
  constexpr Colour DEEP{0.005, 0.015, 0.045}, COOL{0, 0.2, 0.27}, WARM{0.27, 0.08, 0.34};
  canvas.shade([&](double x, double y) {
    const double u = x / canvas.width, v = y / canvas.height;
    const double swirl = 0.035 * SWIRL(u, v);
    const double veil = ramp(-0.2, 1.05, VEIL(u + swirl, v - swirl));
    return mix(DEEP, mix(COOL, WARM, ramp(-0.2, 0.5, HUE(u, v))), veil);
  });
}

struct StarClass {
  int count;
  double smallest, largest;
  bool glints;
};

// Each layer is shown at half strength, so the stars are drawn at full.
void paintStars(const Canvas& canvas) {
  constexpr std::array<StarClass, 4> CLASSES{
      {{1100, 0.7, 1.3, false}, {260, 1.4, 2.3, false}, {50, 2.4, 3.4, false}, {34, 4, 8, true}}};
  const std::array hues{colour("white"), colour("starlight"), colour("sky-light"),
                        colour("gold-light"), colour("rose-light")};
  const Brush brush(canvas);
  for (const auto& [count, smallest, largest, glints] : CLASSES) {
    for (int i = 0; i < count; ++i) {
      const double radius = std::lerp(smallest, largest, chance(count, i, 1));
      const Colour& hue = hues[i % hues.size()];
      // Stars keep clear of the edges, where they would be cut.
      const Point at{(chance(count, i, 2) - 0.5) * (canvas.width - 4 * radius),
                     (chance(count, i, 3) - 0.5) * (canvas.height - 4 * radius)};
      brush.glow(at, 2 * radius, hue.withAlpha(0.2));
      if (glints) {
        brush.sparkle(at, radius, hue);
      } else {
        brush.glow(at, radius, hue);
        brush.glow(at, radius, hue.withAlpha(chance(count, i, 4)));
      }
    }
  }
}

void paintStarField(const Canvas& canvas) {
  paintDust(canvas);
  paintStars(canvas);
}

}  // namespace

Painters skyPainters() { return {{"nebula", paintNebula}, {"star-field", paintStarField}}; }

}  // namespace art::world
