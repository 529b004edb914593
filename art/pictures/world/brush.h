// The marks that glowing things are made of, placed from the middle of a canvas.
#pragma once

#include <functional>

#include "builder/canvas.h"

namespace art::world {

struct Point {
  double x = 0, y = 0;
};

Point polar(double angle, double distance);

// Moves the canvas's origin to its middle for as long as it lives.
class Brush {
 public:
  explicit Brush(const Canvas& canvas);
  ~Brush();
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;

  // A round light that fades to nothing at `radius`.
  void glow(Point at, double radius, const Colour& colour) const;
  // A soft ring round the middle, reaching `spread` to either side of `radius`.
  void ring(double radius, double spread, const Colour& colour) const;
  // A glint with four thin points, in a halo.
  void sparkle(Point at, double radius, const Colour& colour, double angle = 0) const;
  // A plump star with five points.
  void star(Point at, double radius, const Colour& colour, double angle) const;
  // A streak along a line from the middle, pointed at both ends.
  void ray(double angle, double from, double to, double width, const Colour& colour) const;

  // Paints every pixel by its distance from the middle and its angle.
  void shade(const std::function<Colour(double distance, double angle)>& colourAt) const;

 private:
  void fillRadial(Point at, double from, double to, const Colour& colour,
                  double (*strength)(double)) const;

  const Canvas& canvas_;
  cairo_t* cr_;
};

}  // namespace art::world
