/*
 * Lets a painter compute a picture pixel by pixel: shade fills a layer of its own in device
 * pixels, then blends it over what the canvas already shows.
 */
#include "builder/canvas.h"

#include <algorithm>
#include <cmath>

#include "builder/bitmap.h"

namespace art {
namespace {

std::uint32_t toPixel(const Colour& c) {
  // Alpha scales each channel before rounding, so no colour exceeds it: red at alpha 0.5 becomes
  // 0x80800000.
  const double alpha = std::clamp(c.a, 0.0, 1.0);
  const auto channel = [&](double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
  };
  return channel(1) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

void Canvas::shade(const std::function<Colour(double x, double y)>& colourAt) const {
  const Bitmap layer(static_cast<int>(width * scale), static_cast<int>(height * scale));
  for (int y = 0; y < height * scale; ++y) {
    std::uint32_t* pixels = layer.row(y);
    for (int x = 0; x < width * scale; ++x) {
      pixels[x] = toPixel(colourAt((x + 0.5) / scale, (y + 0.5) / scale));
    }
  }
  cairo_surface_mark_dirty(layer.surface());
  cairo_save(cr);
  // The layer is already in pixels, so the canvas's scale must not enlarge it again.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace art
