// A smooth path through points: a Catmull-Rom curve, thinned by Ramer-Douglas-Peucker.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/support/geometry.h"

namespace support {
namespace {

// The piece of the curve between the middle two of four control points.
class Segment {
 public:
  Segment(const std::array<Point, 4>& points, double curveAlpha) : points_(points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      // The knots space the points by distance raised to curveAlpha: 0 gives the uniform curve,
      // 0.5 the centripetal and 1 the chordal one.
      knots_[i] = knots_[i - 1] + std::pow(distance(points[i - 1], points[i]), curveAlpha);
    }
  }

  Point start() const { return points_[1]; }
  Point end() const { return points_[2]; }

  // Barry and Goldman's pyramid of interpolations; `share` runs from 0 to 1.
  Point at(double share) const {
    const double t = std::lerp(knots_[1], knots_[2], share);
    const auto between = [&](Point a, Point b, std::size_t from, std::size_t to) {
      const double span = knots_[to] - knots_[from];
      // Coinciding points give equal knots, and the division would then be by zero.
      return span == 0 ? a : a + (b - a) * ((t - knots_[from]) / span);
    };
    const Point a1 = between(points_[0], points_[1], 0, 1);
    const Point a2 = between(points_[1], points_[2], 1, 2);
    const Point a3 = between(points_[2], points_[3], 2, 3);
    // Each level blends two results of the level below over a wider span of knots; the last blend
    // covers only the middle span, so the curve passes through start and end.
    return between(between(a1, a2, 0, 2), between(a2, a3, 1, 3), 1, 2);
  }

 private:
  std::array<Point, 4> points_;
  std::array<double, 4> knots_{};
};

// The two end segments lack a neighbour, and take the mirror image of the other one.
Segment segmentFrom(const std::vector<Point>& points, std::size_t i, double curveAlpha) {
  const Point start = points[i];
  const Point end = points[i + 1];
  // With start at 10 and end at 14, the mirrored neighbours lie at 6 and 18. The caller must
  // ensure that point i + 1 exists.
  const Point before = i > 0 ? points[i - 1] : start * 2 - end;
  const Point after = i + 2 < points.size() ? points[i + 2] : end * 2 - start;
  return {{before, start, end, after}, curveAlpha};
}

// Appends the inner points and then the end, never the start, which would repeat the end of the
// segment before. With steps at 2 the inner points lie at 1/3 and 2/3.
void appendSegment(std::vector<CurvePoint>& curve, const Segment& segment, int number,
                   const SplineOptions& options) {
  const int count = options.steps + 1;
  const double clearance = options.optimizationNearKeyPointDistance.value_or(0);
  for (int step = 1; step < count; ++step) {
    const Point point = segment.at(static_cast<double>(step) / count);
    // Only points in the first half are tested against the start. Without a clearance the limit is
    // 0, and no distance is below that.
    const bool crowdsStart = 2 * step < count && distance(point, segment.start()) < clearance;
    const bool crowdsEnd = distance(point, segment.end()) < clearance;
    if (!crowdsStart && !crowdsEnd) curve.push_back({point, number});
  }
  // When a clearance is set, the input points themselves are left out unless they are to be kept
  // as key points.
  if (options.optimizationKeepKeyPoints || !options.optimizationNearKeyPointDistance) {
    curve.push_back({segment.end(), number, options.optimizationKeepKeyPoints});
  }
}

double distanceSquaredToLine(Point point, Point from, Point to) {
  const double length = distanceSquared(from, to);
  if (length == 0) return distanceSquared(point, from);
  const Point along = to - from;
  // `length` is already squared, so this is the projection as a share of the line. Clamping
  // measures to the nearer end beyond it: from (0,0) to (10,0), the point (13,4) has share 1.3, is
  // measured from (10,0) and gives 25.
  const double share = ((point.x - from.x) * along.x + (point.y - from.y) * along.y) / length;
  return distanceSquared(point, from + along * std::clamp(share, 0.0, 1.0));
}

// The inner point that must stay: the first key point, else the one furthest beyond the tolerance.
std::optional<std::size_t> findSplit(std::span<const CurvePoint> points, double tolerance) {
  std::optional<std::size_t> split;
  // Squared like the offsets, which saves the roots. A point exactly at the tolerance does not
  // split.
  double furthest = tolerance * tolerance;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    if (points[i].keyPoint) return i;
    const double offset = distanceSquaredToLine(points[i], points.front(), points.back());
    if (offset > furthest) {
      furthest = offset;
      split = i;
    }
  }
  return split;
}

std::vector<CurvePoint> RDPsd(std::span<const CurvePoint> points, double tolerance) {
  if (points.size() < 3) return {points.begin(), points.end()};
  const auto split = findSplit(points, tolerance);
  if (!split) return {points.front(), points.back()};

  // The split point belongs to both halves, so its second copy is skipped when they are joined. It
  // is always an inner point, which makes both halves shorter than the input and ends the
  // recursion.
  std::vector<CurvePoint> kept = RDPsd(points.first(*split + 1), tolerance);
  const std::vector<CurvePoint> rest = RDPsd(points.subspan(*split), tolerance);
  kept.insert(kept.end(), rest.begin() + 1, rest.end());
  return kept;
}

}  // namespace

std::vector<CurvePoint> spline(const std::vector<Point>& points, const SplineOptions& options) {
  std::vector<CurvePoint> curve;
  // Fewer than three points leave nothing to bend and come back unchanged.
  if (points.size() < 3) {
    for (const Point point : points) curve.push_back({point});
    return curve;
  }

  curve.push_back({points.front()});
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    appendSegment(curve, segmentFrom(points, i, options.curveAlpha), static_cast<int>(i) + 1,
                  options);
  }
  return options.optimizationRDPDistance ? RDPsd(curve, *options.optimizationRDPDistance) : curve;
}

}  // namespace support
