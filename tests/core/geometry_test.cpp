/*
 * Checks the angle, fan, spline and statistic-range helpers with literal input, so no engine is
 * started. Calculated positions are compared within 0.01, while angles, labels and the key point
 * of a curve must match exactly.
 */
#include "core/support/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/support/statistics.h"

namespace {

using namespace support;

void expectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST(GeometryTest, AnglesAreWholeDegreesFromStraightBelow) {
  // Fractions are rounded up: (4, -3) lies at -126.87 and gives -126, while (-4, -3) lies at
  // 126.87 and gives 127. Straight up is -180, not 180, and a point on the centre itself gives
  // -90.
  const std::pair<Point, double> cases[] = {{{0, 5}, 0},     {{-5, 0}, 90},  {{5, 0}, -90},
                                            {{0, -5}, -180}, {{0, 0}, -90},  {{4, 3}, -53},
                                            {{4, -3}, -126}, {{-4, -3}, 127}};
  for (const auto& [point, expected] : cases) EXPECT_EQ(angle(point, {}), expected);

  // Whole turns are added until the first angle lies within 180 of the second: -10 + 3 * 360 =
  // 1070, which is 70 from 1000. Both ends of the range are allowed, so 540 becomes 180 and -180
  // stays.
  EXPECT_EQ(normalizeAngle(190, 0), -170);
  EXPECT_EQ(normalizeAngle(540, 0), 180);
  EXPECT_EQ(normalizeAngle(-180, 0), -180);
  EXPECT_EQ(normalizeAngle(-10, 1000), 1070);
}

TEST(GeometryTest, FansRunFromTheLeftToTheTop) {
  expectNear(getCirclePosition(1, 1, 50), {-50, 0});
  // The second of three places is halfway, at 45 degrees: 129.75 * 0.7071 = 91.75. Negative y is
  // above the centre.
  expectNear(getCirclePosition(3, 2, 129.75), {-91.75, -91.75});
  // A place beyond the count still lands on the circle, about 4 degrees short of the top.
  expectNear(getCirclePosition(3, 5, 50), {-3.49, -49.88});
  expectNear(getCirclePosition(7, 7, 50), {0, -50});
}

TEST(SplineTest, PassesThroughItsPoints) {
  const auto curve = spline({{0, 0}, {100, 0}, {100, 100}});
  // Two stretches of three steps and the starting point make 7, so curve[3] is the middle key
  // point. It still belongs to the stretch that ends there, hence its index_from of 1.
  ASSERT_EQ(curve.size(), 7);
  expectNear(curve[1], {37.04, -3.70});
  expectNear(curve[2], {74.07, -7.41});
  EXPECT_EQ(curve[3], (Point{100, 0}));
  EXPECT_EQ(curve[3].index_from, 1);
  EXPECT_EQ(curve[4].index_from, 2);

  // Equal neighbours make a stretch of no length, which must not lead to a division by zero in the
  // result.
  for (const Point point : spline({{0, 0}, {0, 0}, {9, 9}})) EXPECT_TRUE(std::isfinite(point.x));
}

TEST(SplineTest, ThinningKeepsKeyPointsAndBends) {
  const std::vector<Point> straight{{0, 0}, {100, 0}, {200, 0}};
  SplineOptions options{.steps = 30, .optimizationRDPDistance = 0.75};
  EXPECT_EQ(spline(straight, options).size(), 2);
  options.optimizationKeepKeyPoints = true;
  EXPECT_EQ(spline(straight, options).size(), 3);

  options.optimizationNearKeyPointDistance = 40;
  const auto bend = spline({{0, 0}, {200, 0}, {200, 200}}, options);
  EXPECT_GT(bend.size(), 3);
  // Two points carry the flag, though three were given. Unflagged points closer than 40 to the
  // corner must be gone.
  EXPECT_EQ(std::ranges::count(bend, true, &CurvePoint::keyPoint), 2);
  for (const CurvePoint& point : bend) {
    EXPECT_TRUE(point.keyPoint || distance(point, {200, 0}) >= 40);
  }
}

TEST(StatisticsTest, ValuesFallIntoTheirRange) {
  // The second argument is the width of a range, whose upper end is one below the next start.
  // Numbers are padded to three characters, the sign included, so -5 gives "-20--01".
  EXPECT_EQ(getValueForStatistic(1234, 500), "1000-1499");
  EXPECT_EQ(getValueForStatistic(37.5, 20), "020-039");
  EXPECT_EQ(getValueForStatistic(100, 20), "100-119");
  EXPECT_EQ(getValueForStatistic(-5, 20), "-20--01");
}

}  // namespace
