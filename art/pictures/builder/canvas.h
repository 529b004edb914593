// What a painter works with. A painter is a function that computes a picture, or one frame of an
// animation; a manifest calls it by name.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "builder/bitmap.h"
#include "builder/colour.h"
#include "builder/svg.h"

namespace art {

struct Canvas {
  // Set up in units, with the origin at the picture's top left corner.
  cairo_t* cr;
  double width, height;
  // Pixels to the unit.
  int scale;
  // Which frame of a run this is, from 0, and how many the run has.
  int index, count;
  // The entry's "svg", "id", "view" and "vars", for painters that animate a drawing or take
  // options.
  SvgDrawing drawing;
  // The entry's "trim", where it gives a rectangle.
  std::optional<Rect> trim;

  // For loops: from 0 up to the last step before 1.
  double phase() const { return static_cast<double>(index) / count; }
  // For animations that end: 0 in the first frame, 1 in the last.
  double progress() const { return count > 1 ? index / (count - 1.0) : 0; }

  void setColour(const Colour& c) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

  // Paints every pixel in the colour given for its centre, in units from the top left corner.
  void shade(const std::function<Colour(double x, double y)>& colourAt) const;
};

using Painter = std::function<void(const Canvas&)>;
using Painters = std::map<std::string, Painter>;

}  // namespace art
