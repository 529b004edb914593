// Mappings between one system of coordinates and another, and the boxes that they carry.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/base/geometry.h"

// Takes (x, y) to `origin + xAxis * x + yAxis * y`.
struct Affine {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  // Scales, then turns clockwise, then moves.
  static Affine placing(Point position, double degrees, double xScale, double yScale) {
    if (degrees == 0) return {{xScale, 0}, {0, yScale}, position};
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    return {Point{cos, sin} * xScale, Point{-sin, cos} * yScale, position};
  }

  constexpr Point applyToOffset(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
  constexpr Point apply(Point point) const { return origin + applyToOffset(point); }

  // Absent when the mapping flattens the plane, as a scale of 0 does.
  std::optional<Affine> inverse() const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine result{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant};
    result.origin = -result.applyToOffset(origin);
    return result;
  }

  // `inner` first, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.applyToOffset(inner.xAxis), outer.applyToOffset(inner.yAxis),
            outer.apply(inner.origin)};
  }
  friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

// The smallest upright box round everything added to it.
class Extent {
 public:
  void add(Point point) {
    box_ = {std::min(box_.xMin, point.x), std::min(box_.yMin, point.y),
            std::max(box_.xMax, point.x), std::max(box_.yMax, point.y)};
  }
  void add(const Bounds& box, const Affine& mapping = {}) {
    add(mapping.apply({box.xMin, box.yMin}));
    add(mapping.apply({box.xMax, box.yMin}));
    add(mapping.apply({box.xMax, box.yMax}));
    add(mapping.apply({box.xMin, box.yMax}));
  }
  void add(const Extent& other) {
    if (other.isEmpty()) return;
    add(Point{other.box_.xMin, other.box_.yMin});
    add(Point{other.box_.xMax, other.box_.yMax});
  }

  bool isEmpty() const { return box_.xMin > box_.xMax; }
  // With nothing added, a box of no size at the given point.
  Bounds boundsOr(Point point = {}) const {
    return isEmpty() ? Bounds{point.x, point.y, point.x, point.y} : box_;
  }

  bool contains(Point point) const {
    return point.x >= box_.xMin && point.x <= box_.xMax && point.y >= box_.yMin &&
           point.y <= box_.yMax;
  }
  bool overlaps(const Extent& other) const {
    return box_.xMin < other.box_.xMax && other.box_.xMin < box_.xMax &&
           box_.yMin < other.box_.yMax && other.box_.yMin < box_.yMax;
  }

 private:
  static constexpr double ENDLESS = std::numeric_limits<double>::infinity();

  Bounds box_{ENDLESS, ENDLESS, -ENDLESS, -ENDLESS};
};
