/*
 * Builds a line as a chain of joints and draws one quad for each stretch between them. A joint
 * holds its position relative to the first point and an offset to the stroke's edge for a half
 * width of 1. The box and the painting scale that offset by `strokeWidth / 2`, so a change of
 * width needs no rebuilding.
 */
#include <cmath>

#include "platform/display/shapes.h"
#include "platform/render/canvas.h"

namespace {

// The furthest that the tip of a sharp bend may reach, in half widths of the stroke.
constexpr double MITRE_LIMIT = 2;

double lengthOf(Point offset) { return std::hypot(offset.x, offset.y); }

// The points must differ, or this divides by zero; `append` skips a repeated point for that
// reason.
Point normalOf(Point from, Point to) {
  const Point way = to - from;
  return Point{-way.y, way.x} / lengthOf(way);
}

// Two stretches share the edge that halves their bend, so they neither part nor overlap.
Point mitre(Point normalBefore, Point normalAfter) {
  // For unit normals, 2 / length is how far the shared edge lies out. A right angle has length
  // 1.41 and reaches 1.41 half widths; bends sharper than 120 degrees are held at the limit. A
  // full reversal has no sum to follow.
  const Point sum = normalBefore + normalAfter;
  const double length = lengthOf(sum);
  if (length == 0) return normalBefore;
  return sum / length * std::min(2 / length, MITRE_LIMIT);
}

}  // namespace

Line::Line(Point from, Point to) : Shape(0, 0), firstPoint_(from), joints_(1) {
  setPosition(from);
  append(to);
}

void Line::append(Point point) {
  const Point position = point - firstPoint_;
  Joint& last = joints_.back();
  if (position == last.position) return;

  const Point normal = normalOf(last.position, position);
  // Until now the last joint held the plain normal of the stretch before it; only the new point
  // tells how it bends. This must precede `push_back`, which may invalidate `last`.
  last.toEdge = joints_.size() == 1 ? normal : mitre(last.toEdge, normal);
  joints_.push_back({position, normal});
}

void Line::setStrokeImage(std::string_view file) { showTexture(render::loadTexture(file)); }

Bounds Line::shapeBox() const {
  Extent extent;
  for (const auto& [position, toEdge] : joints_) {
    extent.add(position + toEdge * (strokeWidth / 2));
    extent.add(position - toEdge * (strokeWidth / 2));
  }
  return extent.boundsOr();
}

void Line::paintShape(render::Canvas& canvas, render::Brush& brush, const Affine& toCanvas) const {
  // A picture is spread by joint number, not by length: three joints sit at 0, 0.5 and 1. With a
  // single joint this is 0, but the loop below then never calls `edge`.
  const auto stretches = static_cast<double>(joints_.size() - 1);
  const auto edge = [&](std::size_t index, double side) {
    const auto& [position, toEdge] = joints_[index];
    return render::Vertex(toCanvas.apply(position + toEdge * (side * strokeWidth / 2)),
                          {static_cast<double>(index) / stretches, (side + 1) / 2}, brush.ink);
  };
  for (std::size_t end = 1; end < joints_.size(); ++end) {
    canvas.fillQuad(brush.material,
                    {edge(end - 1, -1), edge(end, -1), edge(end, 1), edge(end - 1, 1)});
  }
}
