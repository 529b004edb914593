// A manifest lists sheets and loose pictures, and says what each is drawn from. art/README.md
// describes the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builder/bitmap.h"
#include "builder/svg.h"

namespace art {

// A frame of a sheet, or a loose picture. Sizes are in units.
struct Picture {
  // The frame's name, or the loose picture's file.
  std::string name;
  int width = 0, height = 0;
  std::vector<int> scales;

  SvgDrawing drawing;
  std::string painter;
  std::string background;
  int index = 0, count = 1;

  // The part of a frame that its sheet stores: given, found from what is visible, or else all.
  std::optional<Rect> trim;
  bool trimsItself = false;
  // A frame without a place of its own is packed around those that have one.
  std::optional<std::array<int, 2>> place;

  Bitmap render(int scale) const;
};

struct Sheet {
  Path image, description;
  int width = 0;
  // Absent for a sheet that is as high as its frames need.
  std::optional<int> height;
  // Clear units between packed frames.
  int gap = 0;
  std::vector<int> scales;
  std::vector<Picture> frames;
};

// A glyph font. Sizes are in units.
struct Font {
  std::string name;
  // A family and a weight, such as "Dosis Bold".
  std::string face;
  std::string characters, colour;
  // Characters that are drawn with the shape of another.
  std::map<std::string, std::string> standIns;
  // `base` is the baseline's distance from the top of the line.
  double size = 0, lineHeight = 0, base = 0;
  // Added to the advance of every visible glyph.
  double tracking = 0;
  // The width of a dark edge around the glyphs.
  double outline = 0;
};

struct Manifest {
  std::vector<Sheet> sheets;
  std::vector<Picture> pictures;
  std::vector<Font> fonts;
};

Manifest loadManifest(const Path& file);

}  // namespace art
