// Soft lights and shadows. Those that the game tints are white.

#include <cmath>

#include "world/brush.h"
#include "world/noise.h"
#include "world/painters.h"

namespace art::world {
namespace {

constexpr Colour WHITE{1, 1, 1};

// Shades a round picture by the distance from its middle, 1 at its edge, and the angle.
Painter round(Colour (*colourAt)(double r, double angle)) {
  return [colourAt](const Canvas& canvas) {
    const double radius = canvas.width / 2 - 0.5;
    Brush(canvas).shade([&](double r, double angle) {
      return r < radius ? colourAt(r / radius, angle) : Colour{0, 0, 0, 0};
    });
  };
}

// Unevenly spaced beams, from 0 to 1, so that a turning glow is seen to turn.
double beams(double angle) {
  return 0.5 + 0.25 * std::sin(7 * angle) + 0.15 * std::sin(12 * angle + 1) +
         0.1 * std::sin(19 * angle + 4);
}

Colour dot(double r, double) { return WHITE.withAlpha(std::pow(1 - r * r, 3)); }

// Not quite black, so that a tint shows in it.
Colour gloom(double r, double) { return {0.14, 0.14, 0.14, ramp(1, 0.4, r)}; }

// A bright shell of air with faint beams beyond it. The planet's edge is at 0.69.
Colour atmosphere(double r, double angle) {
  const double haze = ramp(0.94 + 0.06 * beams(angle), 0.46, r);
  return WHITE.withAlpha(0.62 * haze + 0.3 * ramp(0.8, 0.66, r));
}

// Lies over the sun, whose edge is at 0.4, and fills the screen when the player burns. It is thin
// in the middle, where it would bleach the sun's face.
Colour sunGlow(double r, double angle) {
  const double corona = ramp(0.72 + 0.28 * beams(angle), 0.25, r);
  const double rim = bell(r - 0.46, 0.16);
  return mix({1, 0.34, 0}, {1, 0.3, 0.06}, rim).withAlpha(corona * (0.42 + 0.2 * rim));
}

// The planet's edge is at 0.74.
Colour dawn(double r, double angle) {
  const double rim = bell(r - 0.72, 0.1 + 0.05 * beams(angle)) * ramp(1, 0.85, r);
  return mix(colour("coral"), colour("gold"), rim).withAlpha(0.6 * rim + 0.12 * ramp(0.8, 0.6, r));
}

// The planet's edge is at 0.47.
Colour daylight(double r, double angle) {
  const double rays = ramp(-0.4, 0.7, std::cos(12 * angle)) * ramp(0.35, 0.5, r) * ramp(1, 0.4, r);
  const double light = 0.55 * ramp(0.9, 0.3, r) + 0.4 * rays;
  return mix(colour("#ff6a1a"), colour("#ffc020"), ramp(0.9, 0.3, r)).withAlpha(light);
}

// Drawn fifteen times its size, behind the map's black hole.
Colour blackHoleGlow(double r, double) {
  return mix(colour("violet-dark"), colour("rose"), ramp(0.5, 0.1, r))
      .withAlpha(0.75 * std::pow(1 - r, 2.2));
}

// The bright matter that spirals round the map's black hole.
Colour accretion(double r, double angle) {
  const double arms = std::pow(0.5 + 0.5 * std::sin(3 * angle + 22 * r), 2);
  const double light = bell(r - 0.62, 0.035) + 0.85 * arms * ramp(0.55, 0.66, r) * ramp(1, 0.62, r);
  const Colour hue = mix(colour("violet"), colour("rose"), ramp(0.9, 0.68, r));
  return mix(hue, colour("gold-light"), bell(r - 0.62, 0.05)).withAlpha(light);
}

// Nets of light on water.
Colour shimmer(double r, double angle) {
  const Point at = polar(angle, std::asin(r) / TURN);
  const double net = bell(Noise{3, 9, 9, 1}(at.x, at.y), 0.09);
  return WHITE.withAlpha(0.26 * net * ramp(1, 0.8, r));
}

// Streaks of matter on their way into a black hole, whose edge is near 0.45. The game turns and
// shrinks several at once.
Colour whirl(double r, double angle) {
  const double around = angle / TURN + 1.1 * r;
  const double streaks = ramp(-0.15, 0.75, Noise{9, 4, 7, 3}(around, r));
  const double disc = ramp(0.44, 0.52, r) * std::pow(ramp(1, 0.42, r), 1.3);
  return WHITE.withAlpha(disc * (0.1 + 0.9 * streaks));
}

// A puff of round billows. It is thin, because four of them lie over the character.
void paintSmoke(const Canvas& canvas) {
  constexpr int BILLOWS = 7;
  const Brush brush(canvas);
  brush.shade([](double r, double angle) {
    const Point at = polar(angle, r);
    double density = 0.5 * ramp(10, 4, r);
    for (int i = 0; i < BILLOWS; ++i) {
      const Point centre = polar((i + 0.4 * chance(i, 1)) * TURN / BILLOWS, 7.5 + 2 * chance(i, 2));
      const double radius = 3.6 + 2 * chance(i, 3);
      const double distance = std::hypot(at.x - centre.x, at.y - centre.y);
      density += (1 - density) * 0.62 * ramp(radius + 0.5, radius - 1, distance);
    }
    return WHITE.withAlpha(0.55 * density);
  });
}

// A cross-section of the map's path: a bright thread in a faint band.
void paintPath(const Canvas& canvas) {
  canvas.shade([&](double, double y) {
    const double r = std::abs(2 * y / canvas.height - 1);
    return WHITE.withAlpha(0.3 * ramp(0.95, 0.1, r) + 0.2 * ramp(0.42, 0.34, r) +
                           0.3 * ramp(0.14, 0.06, r));
  });
}

}  // namespace

Painters glowPainters() {
  return {{"dot", round(dot)},
          {"gloom", round(gloom)},
          {"atmosphere", round(atmosphere)},
          {"sun-glow", round(sunGlow)},
          {"dawn", round(dawn)},
          {"daylight", round(daylight)},
          {"black-hole-glow", round(blackHoleGlow)},
          {"accretion", round(accretion)},
          {"shimmer", round(shimmer)},
          {"whirl", round(whirl)},
          {"smoke", paintSmoke},
          {"path", paintPath}};
}

}  // namespace art::world
