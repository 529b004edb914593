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
Colour gloom(double r, double) { return {0.2, 0.2, 0.2, ramp(1, 0, r)}; }

// The planet hides the inner two thirds.
Colour atmosphere(double r, double angle) {
  const double reach = 0.93 + 0.07 * beams(angle);
  return WHITE.withAlpha(0.7 * ramp(reach, 0.46, r));
}

// Lies over the sun, whose edge is at 0.4, and fills the screen when the player burns.
Colour sunGlow(double r, double angle) {
  const double corona = std::pow(ramp(0.8 + 0.2 * beams(angle), 0.15, r), 1.1);
  return mix({1, 0.22, 0.08}, {1, 0.62, 0.25}, corona).withAlpha(0.6 * corona);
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

Colour smoke(double r, double angle) {
  const Point at = polar(angle, r / 2);
  const double billow = Noise{5, 4, 4, 2}(at.x, at.y);
  return colour("starlight")
      .withAlpha((0.6 + 0.3 * billow) * ramp(1, 0.3, r * (1.1 - 0.2 * billow)));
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
          {"smoke", round(smoke)},
          {"path", paintPath}};
}

}  // namespace art::world
