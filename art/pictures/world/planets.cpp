// The moving parts of planets: the sun's fire, the flag and the countdown dial.

#include <cmath>

#include "world/brush.h"
#include "world/noise.h"
#include "world/painters.h"

namespace art::world {
namespace {

constexpr double SUN_RADIUS = 20;

// A boiling ball in a crown of hooked flames. It is darker than it is meant to look, because the
// game adds a glow over it.
void paintSun(const Canvas& canvas) {
  constexpr Noise BOIL{21, 6, 6, 2};
  const double time = canvas.phase() * TURN;
  const Point drift = polar(time, 0.03);
  const Colour ember = colour("#b3121f"), fire = colour("#ff5a14"), heat = colour("#ffc93a");
  const Brush brush(canvas);
  brush.shade([&](double r, double angle) {
    const double hooked = angle + 0.05 * (r - SUN_RADIUS);
    const double tongue = 1 - std::abs(std::sin(7 * hooked + 0.35 * std::sin(time + 3 * angle)));
    const double tip = SUN_RADIUS + 1 + tongue * (4.2 + 1.2 * std::sin(5 * angle - time));
    return mix(heat, colour("#f5301a"), ramp(SUN_RADIUS - 1, tip, r))
        .withAlpha(ramp(tip + 0.4, tip - 0.4, r));
  });
  brush.shade([&](double r, double angle) {
    // Distances along the ball's surface crowd together at its edge.
    const Point at = polar(angle, std::asin(std::min(r / SUN_RADIUS, 1.0)) / 4);
    const double cells = BOIL(at.x + drift.x, at.y + drift.y) + BOIL(at.y - drift.x, 0.4 - at.x);
    const Colour crust = mix(fire, ember, ramp(0.1, 0.9, std::abs(cells)));
    const double white = 0.75 * bell(cells, 0.16) + ramp(SUN_RADIUS - 4, SUN_RADIUS, r);
    return mix(crust, heat, std::min(white, 1.0))
        .withAlpha(ramp(SUN_RADIUS + 0.3, SUN_RADIUS - 0.3, r));
  });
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
