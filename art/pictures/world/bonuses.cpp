// The collectibles: cut gems that really turn, the plasma ball, and drawings that sway or beat.

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/brush.h"
#include "world/noise.h"
#include "world/painters.h"

namespace art::world {
namespace {

// z points at the viewer.
struct Vector {
  double x, y, z;
};

// A flat face of a solid that encloses the origin.
using Facet = std::vector<Vector>;

struct Finish {
  Colour shadow, body, light, edge;
};

Vector middleOf(const Facet& facet) {
  Vector sum{};
  for (const Vector& v : facet) sum = {sum.x + v.x, sum.y + v.y, sum.z + v.z};
  return {sum.x / facet.size(), sum.y / facet.size(), sum.z / facet.size()};
}

Vector outwardNormal(const Facet& facet) {
  const Vector &o = facet[0], &p = facet[1], &q = facet[2];
  const Vector a{p.x - o.x, p.y - o.y, p.z - o.z}, b{q.x - o.x, q.y - o.y, q.z - o.z};
  const Vector n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  const double length = std::copysign(std::hypot(n.x, n.y, n.z), n.x * o.x + n.y * o.y + n.z * o.z);
  return {n.x / length, n.y / length, n.z / length};
}

// Spins the solid about its upright axis, tips it towards the viewer and draws it back to front.
void drawSolid(const Canvas& canvas, std::vector<Facet> facets, double spin, double tip,
               const Finish& finish) {
  for (Facet& facet : facets) {
    for (Vector& v : facet) {
      const double depth = v.z * std::cos(spin) - v.x * std::sin(spin);
      v = {v.x * std::cos(spin) + v.z * std::sin(spin), v.y * std::cos(tip) + depth * std::sin(tip),
           depth * std::cos(tip) - v.y * std::sin(tip)};
    }
  }
  std::ranges::stable_sort(facets, {}, [](const Facet& facet) { return middleOf(facet).z; });
  cairo_set_line_width(canvas.cr, 0.55);
  for (const Facet& facet : facets) {
    const Vector normal = outwardNormal(facet);
    if (normal.z <= 0) continue;
    const double lit = -0.55 * normal.x - 0.45 * normal.y + 0.7 * normal.z;
    for (const Vector& v : facet) cairo_line_to(canvas.cr, v.x, v.y);
    cairo_close_path(canvas.cr);
    canvas.setColour(mix(mix(finish.shadow, finish.body, ramp(-0.3, 0.5, lit)), finish.light,
                         ramp(0.5, 1, lit)));
    cairo_fill_preserve(canvas.cr);
    canvas.setColour(finish.edge);
    cairo_stroke(canvas.cr);
  }
}

// The game tints it and adds it to the sky, so it is nearly white.
void paintStarBit(const Canvas& canvas) {
  constexpr double RADIUS = 10.8, WAIST = 6, THICKNESS = 5;
  const auto corner = [](int i) {
    const Point p = polar((i - 2.5) * TURN / 10, i % 2 ? WAIST : RADIUS);
    return Vector{p.x, p.y, 0};
  };
  std::vector<Facet> facets;
  for (int i = 0; i < 10; ++i) {
    for (const double z : {-THICKNESS, THICKNESS}) {
      facets.push_back({corner(i), corner(i + 1), {0, 0, z}});
    }
  }
  // It wheels like a spun coin, never so far that it stops looking like a star.
  const double time = canvas.phase() * TURN;
  const Brush brush(canvas);
  brush.glow({}, canvas.width / 2, {1, 1, 1, 0.75});
  drawSolid(canvas, facets, 0.7 * std::sin(time), 0.35 * std::cos(time),
            {{0.55, 0.55, 0.55}, {0.86, 0.86, 0.86}, {1, 1, 1}, {1, 1, 1}});
}

void paintDiamond(const Canvas& canvas) {
  constexpr int SIDES = 8;
  const auto table = [](double i) {
    const Point p = polar(i * TURN / SIDES, 6.2);
    return Vector{p.x, -7.6, p.y};
  };
  const auto girdle = [](double i) {
    const Point p = polar(i * TURN / SIDES, 10.4);
    return Vector{p.x, -2.6, p.y};
  };
  std::vector<Facet> facets(1);
  for (int i = 0; i < SIDES; ++i) {
    facets[0].push_back(table(i));
    facets.push_back({table(i), table(i + 1), girdle(i + 0.5)});
    facets.push_back({table(i), girdle(i - 0.5), girdle(i + 0.5)});
    facets.push_back({girdle(i - 0.5), girdle(i + 0.5), {0, 10.4, 0}});
  }
  const Brush brush(canvas);
  brush.glow({}, canvas.width / 2, colour("sky").withAlpha(0.6));
  drawSolid(canvas, facets, canvas.phase() * TURN * 2 / SIDES, 0.2,
            {colour("#4a6cf0"), colour("#4fd2ff"), colour("#effdff"), colour("sky-light")});
  brush.sparkle({-4.5, -5}, 5 * bell(canvas.phase() - 0.5, 0.17), colour("white"));
}

// A whirl of hooked arms. Tinted nearly black, five times as large and played backwards in uneven
// steps, it is also the black hole: so its core is solid and it turns only a little each frame.
void paintPlasma(const Canvas& canvas) {
  constexpr int ARMS = 8;
  constexpr double CORE = 8.8, REACH = 4.2;
  const double time = canvas.phase() * TURN;
  const Colour deep = colour("#4a1499"), hot = colour("#f03cc3"), spark = colour("#ffd9f6");
  const Brush brush(canvas);
  brush.glow({}, canvas.width / 2, hot.withAlpha(0.8));
  brush.shade([&](double r, double angle) {
    const double whirl = ARMS * angle + 1.25 * r - time;
    const double arm = 1 - std::abs(std::sin(whirl / 2));
    const double edge = CORE + REACH * arm * arm;
    const Colour body = mix(deep, hot, ramp(4, CORE + 1.5, r));
    const double light =
        0.8 * ramp(0.72, 1, arm) * ramp(11, 5, r) + bell(r, 2.8 + 0.4 * std::sin(time));
    return mix(body, spark, std::min(light, 1.0)).withAlpha(ramp(edge + 0.6, edge - 0.6, r));
  });
}

void drawCentred(const Canvas& canvas) {
  cairo_translate(canvas.cr, -canvas.width / 2, -canvas.height / 2);
  drawSvg(canvas.cr, canvas.drawing, canvas.width, canvas.height);
}

// Rocks a drawing from side to side while a gleam crosses it.
void paintSwaying(const Canvas& canvas) {
  const double time = canvas.phase() * TURN;
  const Brush brush(canvas);
  cairo_rotate(canvas.cr, 0.2 * std::sin(time));
  cairo_scale(canvas.cr, 0.97 + 0.03 * std::cos(2 * time), 1);
  drawCentred(canvas);

  const double gleam = std::lerp(-canvas.width, 3 * canvas.width, canvas.phase());
  cairo_set_operator(canvas.cr, CAIRO_OPERATOR_ATOP);
  canvas.setColour({1, 1, 1, 0.45});
  cairo_set_line_width(canvas.cr, 4);
  cairo_move_to(canvas.cr, gleam, 0);
  cairo_line_to(canvas.cr, gleam - canvas.height, canvas.height);
  cairo_stroke(canvas.cr);
}

// A strong beat and then a weak one.
void paintBeating(const Canvas& canvas) {
  const double t = canvas.phase();
  const double size = 0.87 + 0.13 * bell(t - 0.22, 0.11) + 0.08 * bell(t - 0.55, 0.12);
  const Brush brush(canvas);
  cairo_scale(canvas.cr, size, size);
  drawCentred(canvas);
}

}  // namespace

Painters bonusPainters() {
  return {{"star-bit", paintStarBit},
          {"diamond", paintDiamond},
          {"plasma", paintPlasma},
          {"swaying", paintSwaying},
          {"beating", paintBeating}};
}

}  // namespace art::world
