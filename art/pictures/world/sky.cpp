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
  constexpr Noise SWIRL_X{1, 2, 3, 3}, SWIRL_Y{2, 2, 3, 3}, WARMTH{4, 1, 2, 2};
  constexpr Noise CLOUD{7, 1, 2, 6}, WISPS{8, 2, 3, 5};
  canvas.shade([&](double x, double y) {
    const double u = 2 * x / canvas.width, v = 2 * y / canvas.height;
    const Point at{u + 0.11 * SWIRL_X(u, v), v + 0.065 * SWIRL_Y(u, v)};
    const double cloud = ramp(-0.7, 0.6, CLOUD(at.x, at.y));
    const double wisp = std::exp(-3.2 * std::abs(WISPS(at.x, at.y)));
    const double light = 0.34 + 0.38 * cloud + 0.28 * wisp * (0.4 + 0.6 * cloud);
    const double warmth = ramp(-0.6, 0.6, WARMTH(u, v));
    return Colour{light * (0.7 + 0.3 * warmth), light * (1 - 0.15 * warmth), light};
  });
}

// Veils of coloured dust. They give every sector's sky a second and a third hue.
void paintDust(const Canvas& canvas) {
  constexpr Noise SWIRL{11, 5, 5, 3}, VEIL{12, 4, 4, 6}, HUE{13, 3, 3, 2}, THREADS{14, 7, 7, 4};
  constexpr Colour DEEP{0.01, 0.015, 0.055}, COOL{0.02, 0.24, 0.46}, WARM{0.44, 0.1, 0.44};
  canvas.shade([&](double x, double y) {
    const double u = x / canvas.width, v = y / canvas.height;
    const double swirl = 0.03 * SWIRL(u, v);
    const double veil = ramp(-0.2, 1.05, VEIL(u + swirl, v - swirl));
    const double thread = std::exp(-3.5 * std::abs(THREADS(u - swirl, v + swirl)));
    return mix(DEEP, mix(COOL, WARM, ramp(-0.35, 0.5, HUE(u, v))), veil * (0.55 + 0.45 * thread));
  });
}

// Far spiral galaxies, each seen at a slant of its own.
void paintGalaxies(const Canvas& canvas) {
  constexpr std::array<Point, 3> PLACES{{{-380, -330}, {330, -60}, {-110, 330}}};
  constexpr int ARM_STARS = 260;
  const Brush brush(canvas);
  for (int galaxy = 0; galaxy < std::ssize(PLACES); ++galaxy) {
    const double radius = 30 + 14 * chance(galaxy, 1);
    const Colour hue = colour(galaxy % 2 ? "rose" : "sky");
    cairo_save(canvas.cr);
    cairo_translate(canvas.cr, PLACES[galaxy].x, PLACES[galaxy].y);
    cairo_rotate(canvas.cr, TURN * chance(galaxy, 2));
    cairo_scale(canvas.cr, 1, 0.33 + 0.15 * chance(galaxy, 3));
    brush.glow({}, 1.3 * radius, colour("violet").withAlpha(0.3));
    for (int i = 0; i < ARM_STARS; ++i) {
      const double out = 1.0 * i / ARM_STARS;
      const Point at = polar(i * TURN / 2 + 7 * out + 0.6 * chance(galaxy, i, 4), radius * out);
      brush.glow(at, radius / 6, hue.withAlpha(0.1 * (1.1 - out)));
      brush.glow(at, 0.9, colour("white").withAlpha(0.5 * chance(galaxy, i, 5)));
    }
    brush.glow({}, radius / 3, colour("starlight").withAlpha(0.75));
    cairo_restore(canvas.cr);
  }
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
  paintGalaxies(canvas);
  paintStars(canvas);
}

}  // namespace

Painters skyPainters() { return {{"nebula", paintNebula}, {"star-field", paintStarField}}; }

}  // namespace art::world
