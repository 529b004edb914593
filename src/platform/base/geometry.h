// Points, rectangles and colours. Lengths are content units; the y axis grows downward and
// positive angles turn clockwise.
#pragma once

#include <numbers>

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Bounds {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  constexpr double width() const { return xMax - xMin; }
  constexpr double height() const { return yMax - yMin; }
  constexpr Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
};

// Channels run from 0 to 1. Values outside are kept, and clamped only when drawn.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  static constexpr Color grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
  }
  static constexpr Color bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

  // Scales the colour and leaves its opacity alone.
  friend constexpr Color operator*(Color c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color WHITE = Color::grey(1);
inline constexpr Color BLACK = Color::grey(0);

constexpr double toRadians(double degrees) { return degrees * (std::numbers::pi / 180); }
constexpr double toDegrees(double radians) { return radians * (180 / std::numbers::pi); }
