/*
 * Computes distances, angles and headings in a plane whose y axis points down, and places items on
 * a quarter circle by turning a fan offset into a heading.
 */
#include "core/support/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/host/random.h"

namespace support {
namespace {

constexpr double WIDE_FAN_RADIUS = 100;
constexpr int MIN_FAN_COUNT = 2;
constexpr int MAX_FAN_COUNT = 5;

// Degrees from the left towards the top, for fans of two to five items.
using FanOffsets = double[MAX_FAN_COUNT - MIN_FAN_COUNT + 1][MAX_FAN_COUNT];
constexpr FanOffsets WIDE_FAN{{25, 65}, {18, 45, 72}, {12, 34, 56, 78}, {9, 27, 45, 63, 81}};
constexpr FanOffsets NARROW_FAN{{15, 75}, {4, 45, 86}, {12, 34, 56, 78}, {9, 27, 45, 63, 81}};

double fanOffset(int count, int index, double radius) {
  if (count < MIN_FAN_COUNT) return 0;
  // Larger fans are spread evenly over the quarter: seven items stand 15 degrees apart, from 0 to
  // 90.
  if (count > MAX_FAN_COUNT) return 90.0 / (count - 1) * (index - 1);
  return (radius >= WIDE_FAN_RADIUS ? WIDE_FAN : NARROW_FAN)[count - MIN_FAN_COUNT][index - 1];
}

}  // namespace

double distance(Point a, Point b) { return std::sqrt(distanceSquared(a, b)); }

double distanceSquared(Point a, Point b) {
  const Point gap = a - b;
  return gap.x * gap.x + gap.y * gap.y;
}

double angle(Point a, Point b) {
  // With `a` straight to the right, atan2 gives 0 and the result is -90. Up and to the left, -100
  // becomes -190 and wraps to 170.
  const double degrees = std::ceil(toDegrees(std::atan2(a.y - b.y, a.x - b.x))) - 90;
  return degrees < -180 ? degrees + 360 : degrees;
}

double normalizeAngle(double angle, double reference) {
  const double gap = angle - reference;
  if (std::abs(gap) <= 180) return angle;
  // The fewest whole turns that suffice: 725 against 0 needs two and becomes 5.
  const double turns = std::ceil((std::abs(gap) - 180) / 360);
  return angle - std::copysign(turns * 360, gap);
}

Point headingVector(double heading) {
  return {std::sin(toRadians(heading)), -std::cos(toRadians(heading))};
}

int randomSign() { return rng::between(0, 1) == 0 ? -1 : 1; }

Point getCirclePosition(int count, int index, double radius) {
  // Offset 0 becomes heading -90, which is left. Capping the index keeps the table lookup within
  // its row.
  return headingVector(fanOffset(count, std::min(index, count), radius) - 90) * radius;
}

}  // namespace support
