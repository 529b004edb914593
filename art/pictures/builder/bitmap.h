// A picture in memory, with a Cairo context to draw on it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "builder/files.h"

namespace art {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  Rect times(int scale) const { return {x * scale, y * scale, width * scale, height * scale}; }
};

// Starts transparent. Pixels are Cairo's: 0xAARRGGBB, the colour multiplied by the alpha.
class Bitmap {
 public:
  Bitmap(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(context()); }
  std::uint32_t* row(int y) const;

  // Draws the part `area` of another bitmap with its top left corner at x, y.
  void paste(const Bitmap& source, const Rect& area, int x, int y);

  // Each pixel of the result is the mean of `factor` by `factor` pixels.
  Bitmap reduced(int factor) const;

  // The smallest rectangle that holds every visible pixel; one pixel when there is none.
  Rect visibleArea() const;

  // The extension picks the format: ".png", or the opaque ".jpg" and ".tga".
  void save(const Path& file) const;

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace art
