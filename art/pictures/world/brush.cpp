/*
 * Draws soft marks with Cairo around the middle of a canvas. The constructor saves the Cairo state
 * and moves the origin, and the destructor restores it, so transforms made while a brush lives end
 * with it. Glows and rings are radial gradients; sparkles, stars and rays are paths filled with
 * one colour. A mark expects that no path has been begun, and leaves none behind.
 */
#include "world/brush.h"

#include <algorithm>
#include <cmath>

#include "world/noise.h"

namespace art::world {
namespace {

// Smaller marks would not show, and Cairo cannot make their gradients.
constexpr double SMALLEST_RADIUS = 0.05;

Point offset(Point from, double angle, double distance) {
  const Point step = polar(angle, distance);
  return {from.x + step.x, from.y + step.y};
}

}  // namespace

Point polar(double angle, double distance) {
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

Brush::Brush(const Canvas& canvas) : canvas_(canvas), cr_(canvas.cr) {
  cairo_save(cr_);
  cairo_translate(cr_, canvas.width / 2, canvas.height / 2);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Brush::~Brush() { cairo_restore(cr_); }

// The strength is asked for t from 0 at `from` to 1 at `to`. Inside `from` Cairo extends the first
// stop's colour, so a ring's middle stays clear because its strength starts at 0.
void Brush::fillRadial(Point at, double from, double to, const Colour& colour,
                       double (*strength)(double)) const {
  constexpr int STOPS = 16;
  if (to < SMALLEST_RADIUS) return;
  cairo_pattern_t* gradient = cairo_pattern_create_radial(at.x, at.y, from, at.x, at.y, to);
  for (int i = 0; i <= STOPS; ++i) {
    const double t = 1.0 * i / STOPS;
    cairo_pattern_add_color_stop_rgba(gradient, t, colour.r, colour.g, colour.b,
                                      colour.a * strength(t));
  }
  cairo_set_source(cr_, gradient);
  cairo_arc(cr_, at.x, at.y, to, 0, TURN);
  cairo_fill(cr_);
  cairo_pattern_destroy(gradient);
}

void Brush::glow(Point at, double radius, const Colour& colour) const {
  fillRadial(at, 0, radius, colour, [](double t) { return std::pow(ramp(1, 0, t), 1.7); });
}

void Brush::ring(double radius, double spread, const Colour& colour) const {
  // A ring of radius 14 and spread 4 runs from 10 to 18 and is strongest at t = 0.5, which is 14.
  fillRadial({}, std::max(radius - spread, 0.0), radius + spread, colour,
             [](double t) { return std::pow(1 - std::abs(2 * t - 1), 2); });
}

void Brush::sparkle(Point at, double radius, const Colour& colour, double angle) const {
  glow(at, radius * 0.9, colour.withAlpha(colour.a * 0.55));
  const Point first = offset(at, angle, radius);
  cairo_move_to(cr_, first.x, first.y);
  for (int i = 1; i <= 4; ++i) {
    // Both control points lie close to the middle, halfway between two tips, which draws the sides
    // inwards.
    const Point waist = offset(at, angle + (i - 0.5) * TURN / 4, radius * 0.12);
    const Point tip = offset(at, angle + i * TURN / 4, radius);
    cairo_curve_to(cr_, waist.x, waist.y, waist.x, waist.y, tip.x, tip.y);
  }
  canvas_.setColour(mix(colour, {1, 1, 1, colour.a}, 0.55));
  cairo_fill(cr_);
}

void Brush::star(Point at, double radius, const Colour& colour, double angle) const {
  glow(at, radius * 1.8, colour.withAlpha(colour.a * 0.5));
  for (int i = 0; i < 10; ++i) {
    const Point corner = offset(at, angle + i * TURN / 10, i % 2 ? radius / 2 : radius);
    cairo_line_to(cr_, corner.x, corner.y);
  }
  canvas_.setColour(colour);
  cairo_fill(cr_);
}

void Brush::ray(double angle, double from, double to, double width, const Colour& colour) const {
  const Point start = polar(angle, from), end = polar(angle, to);
  const Point belly = polar(angle, std::lerp(from, to, 0.65));
  // A curve whose two control points coincide bulges three quarters of the way to them: 0.75 *
  // 0.66 is about half the width on either side.
  const Point left = offset(belly, angle - TURN / 4, width * 0.66);
  const Point right = offset(belly, angle + TURN / 4, width * 0.66);
  cairo_move_to(cr_, start.x, start.y);
  cairo_curve_to(cr_, left.x, left.y, left.x, left.y, end.x, end.y);
  cairo_curve_to(cr_, right.x, right.y, right.x, right.y, start.x, start.y);
  canvas_.setColour(colour);
  cairo_fill(cr_);
}

void Brush::shade(const std::function<Colour(double, double)>& colourAt) const {
  canvas_.shade([&](double x, double y) {
    x -= canvas_.width / 2;
    y -= canvas_.height / 2;
    // The angle jumps from pi to -pi on the left, so colours that do not repeat after a full turn
    // would show a seam there.
    return colourAt(std::hypot(x, y), std::atan2(y, x));
  });
}

}  // namespace art::world
