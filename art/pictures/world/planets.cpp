// The moving parts of planets: the sun's fire, the flag and the countdown dial.

#include <cmath>

#include "world/brush.h"
#include "world/noise.h"
#include "world/painters.h"

namespace art::world {
namespace {

constexpr double SUN_RADIUS = 20;

// A crown of flames that lick outwards. Each tongue has a length and a beat of its own; the longest
// reaches SUN_RADIUS + reach, which must stay inside the frame.
void paintFlames(const Brush& brush, double time, int tongues, double reach, const Colour& root,
                 const Colour& tip) {
  brush.shade([&](double r, double angle) {
    const double height = (r - SUN_RADIUS) / reach;
    const double around = (angle / TURN + 1) * tongues + 0.2 * height +
                          0.16 * height * std::sin(4.5 * height - time + 3 * angle);
    const int tongue = static_cast<int>(around) % tongues;
    const double beat = std::sin(time + TURN * chance(tongues, tongue));
    const double length = 0.8 + 0.08 * chance(tongues, tongue, 1) + 0.12 * beat;
    const double profile = std::pow(1 - std::abs(2 * (around - std::floor(around)) - 1), 0.9);
    const double edge = SUN_RADIUS + reach * std::lerp(0.14, length, profile);
    return mix(root, tip, ramp(-0.1, 0.8, height)).withAlpha(ramp(edge + 0.45, edge - 0.45, r));
  });
}

// A boiling ball with a scowl. It is less red than it is meant to look, because the game adds a
// red glow over it.
void paintSun(const Canvas& canvas) {
  constexpr Noise BOIL{21, 11, 11, 1};
  const double time = canvas.phase() * TURN;
  const Point drift = polar(time, 0.02);
  {
    const Brush brush(canvas);
    paintFlames(brush, time, 13, 6.4, colour("#e83008"), colour("#c00c24"));
    paintFlames(brush, time + 2, 19, 4, colour("#ffb01e"), colour("#ff6a0c"));
    brush.shade([&](double r, double angle) {
      // Distances along the ball's surface crowd together at its edge.
      const Point at = polar(angle, std::asin(std::min(r / SUN_RADIUS, 1.0)) / 4);
      const double cells = BOIL(at.x + drift.x, at.y + drift.y);
      const double heat = 1 - std::pow(r / SUN_RADIUS, 2.6) + 0.3 * cells * ramp(6, 16, r);
      const Colour body = mix(mix(colour("#b81c0c"), colour("#f26a06"), ramp(-0.15, 0.45, heat)),
                              colour("#ffc428"), ramp(0.35, 1.05, heat));
      return mix(body, colour("#ffe070"), bell(r - SUN_RADIUS, 0.7))
          .withAlpha(ramp(SUN_RADIUS + 0.5, SUN_RADIUS, r));
    });
  }
  drawSvg(canvas.cr, canvas.drawing, canvas.width, canvas.height);
}

// Draws the flag in upright strips, each lifted and shaded by a wave that grows away from the pole.
void paintFlag(const Canvas& canvas) {
  constexpr double HOIST = 2, LENGTH = 22, SWING = 1.7;
  cairo_t* cr = canvas.cr;
  cairo_push_group(cr);
  drawSvg(cr, canvas.drawing, canvas.width, canvas.height);
  cairo_pattern_t* cloth = cairo_pop_group(cr);
  const double strip = 1.0 / canvas.scale;
  for (double x = HOIST; x < canvas.width; x += strip) {
    const double along = (x - HOIST) / LENGTH;
    const double wave = TURN * (1.1 * along - canvas.progress());
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, strip, canvas.height);
    cairo_clip(cr);
    cairo_translate(cr, 0, SWING * std::sqrt(along) * std::sin(wave));
    cairo_set_source(cr, cloth);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    canvas.setColour(colour("coral-line").withAlpha(0.3 * ramp(0, 1, std::cos(wave))));
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(cloth);
}

// Frame n has 6 - n counts left: that digit, and as many lamps, which redden as they run out.
void paintCountdown(const Canvas& canvas) {
  const int lamps = canvas.count - 1;
  const int left = lamps - canvas.index;
  SvgDrawing dial = canvas.drawing;
  dial.variables["digit"] = std::to_string(left);
  dial.variables["light"] = left > 4 ? "leaf-light" : left > 2 ? "gold" : "coral";
  for (int i = 1; i <= lamps; ++i)
    dial.variables["lamp" + std::to_string(i)] = i <= left ? "1" : "0";
  drawSvg(canvas.cr, dial, canvas.width, canvas.height);
}

}  // namespace

Painters planetPainters() {
  return {{"sun", paintSun}, {"flag", paintFlag}, {"countdown", paintCountdown}};
}

}  // namespace art::world
