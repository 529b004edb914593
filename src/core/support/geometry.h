// The plane geometry that the world, the camera and the map share. Angles are degrees.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/geometry.h"

namespace support {

double distance(Point a, Point b);
double distanceSquared(Point a, Point b);

// The direction of `a` seen from `b`, in whole degrees from -180 to 179: 0 when it lies straight
// below, 90 to the left. An object at `a` turned by it has its top towards `b`.
double angle(Point a, Point b);

// The angle moved by whole turns to within 180 of the reference.
double normalizeAngle(double angle, double reference);

// The unit vector of a heading: 0 is straight up, 90 to the right.
Point headingVector(double heading);

// -1 or 1.
int randomSign();

// Where item `index`, from 1, of `count` stands on the quarter circle from the left to the top.
Point getCirclePosition(int count, int index, double radius = 88);

struct CurvePoint : Point {
  int index_from = 1;  // The input point, from 1, at which this point's segment starts.
  bool keyPoint = false;
};

struct SplineOptions {
  int steps = 2;
  double curveAlpha = 0.5;
  std::optional<double> optimizationNearKeyPointDistance;
  bool optimizationKeepKeyPoints = false;
  std::optional<double> optimizationRDPDistance;
};

// A Catmull-Rom curve through the points.
std::vector<CurvePoint> spline(const std::vector<Point>& points, const SplineOptions& options = {});

}  // namespace support
