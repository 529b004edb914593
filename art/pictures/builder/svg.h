// Draws SVG files, or single elements of them, with the palette filled in.
#pragma once

#include <cairo.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "builder/files.h"

namespace art {

struct SvgDrawing {
  // The last file is the drawing; those before it lend it their definitions and styles.
  std::vector<Path> files;
  // The element to draw. Empty for the whole file.
  std::string id;
  // The part of the element's coordinates that fills the picture: x, y, width, height.
  std::optional<std::array<double, 4>> view;
  // What "var(--name)" stands for, besides the palette. A value may name a palette colour.
  std::map<std::string, std::string> variables;
};

// Fills the rectangle from the origin to width, height.
void drawSvg(cairo_t* cr, const SvgDrawing& drawing, double width, double height);

}  // namespace art
