/*
 * Keeps a picture in a Cairo context that owns its ARGB32 surface, so one pointer holds both.
 * Drawing goes through Cairo, while the JPEG and TGA encoders, reduced and visibleArea reach the
 * same memory directly through row. Code that writes pixels by hand must mark the surface dirty
 * before Cairo uses it again. save builds the whole encoded file in memory, then hands it to
 * writeFile.
 */
#include "builder/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

// Relies on <cstdio> coming first.
#include <jpeglib.h>

namespace art {
namespace {

constexpr int JPEG_QUALITY = 92;

cairo_t* newContext(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(surface);
  // The context holds its own reference, so the surface lives until the context is destroyed.
  cairo_surface_destroy(surface);
  return context;
}

std::string encodePng(const Bitmap& bitmap) {
  std::string bytes;
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(bitmap.surface(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap) {
  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* data = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&jpeg, &data, &length);
  jpeg.image_width = bitmap.width();
  jpeg.image_height = bitmap.height();
  jpeg.input_components = 4;
  // On a little-endian machine a pixel lies in memory as blue, green, red, alpha. The alpha byte
  // is ignored; as colours are premultiplied, clear areas come out black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
  // Colour is kept for every pixel, or the smallest stars would lose theirs.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(bitmap.row(y));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The length is final only after jpeg_finish_compress. The library allocated the buffer with
  // malloc and leaves it to the caller to free, so the bytes are copied first.
  std::string bytes(reinterpret_cast<char*>(data), length);
  std::free(data);
  return bytes;
}

// 24 bits a pixel, uncompressed, bottom row first.
std::string encodeTga(const Bitmap& bitmap) {
  constexpr char TRUE_COLOUR = 2;
  std::string bytes = {0, 0, TRUE_COLOUR, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto append = [&](std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  append(bitmap.width(), 2);
  append(bitmap.height(), 2);
  // Written as two bytes, 24 fills both the depth and the descriptor after it. A descriptor of 0
  // means bottom row first, and completes the 18-byte header.
  append(24, 2);
  for (int y = bitmap.height() - 1; y >= 0; --y) {
    // The low three bytes go out lowest first: 0xFF112233 becomes 33 22 11, which is blue, green,
    // red.
    for (int x = 0; x < bitmap.width(); ++x) append(bitmap.row(y)[x], 3);
  }
  return bytes;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : context_(newContext(width, height), cairo_destroy) {}

// Stepping by the width is enough because four-byte pixels leave no padding at the end of a row.
std::uint32_t* Bitmap::row(int y) const {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())) + y * width();
}

void Bitmap::paste(const Bitmap& source, const Rect& area, int x, int y) {
  // Shifts the source so that the corner of `area` lands on x, y: with area.x 10 and x 50 the
  // offset is 40. The source stays set afterwards, so callers must choose a colour again before
  // drawing on.
  cairo_set_source_surface(context(), source.surface(), x - area.x, y - area.y);
  cairo_rectangle(context(), x, y, area.width, area.height);
  cairo_fill(context());
}

Bitmap Bitmap::reduced(int factor) const {
  // Columns and rows left over when `factor` does not divide the size are dropped.
  Bitmap result(width() / factor, height() / factor);
  const int stride = width();
  const int samples = factor * factor;
  for (int y = 0; y < result.height(); ++y) {
    const std::uint32_t* block = row(y * factor);
    std::uint32_t* target = result.row(y);
    for (int x = 0; x < stride / factor; ++x, block += factor) {
      for (int shift = 0; shift < 32; shift += 8) {
        // Starting at half the count rounds to the nearest: for factor 2, the bytes 10, 11, 11, 11
        // give (2 + 43) / 4 = 11.
        std::uint32_t sum = samples / 2;
        for (int down = 0; down < factor; ++down) {
          for (int i = 0; i < factor; ++i) sum += block[down * stride + i] >> shift & 0xff;
        }
        target[x] |= sum / samples << shift;
      }
    }
  }
  cairo_surface_mark_dirty(result.surface());
  return result;
}

Rect Bitmap::visibleArea() const {
  const int columns = width();
  int left = columns, top = height(), right = 0, bottom = 0;
  for (int y = 0; y < height(); ++y) {
    const std::uint32_t* pixels = row(y);
    for (int x = 0; x < columns; ++x) {
      if (pixels[x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  // `right` is one past the last visible column, so it is still 0 only when nothing was visible.
  if (right == 0) return {columns / 2, height() / 2, 1, 1};
  return {left, top, right - left, bottom - top};
}

void Bitmap::save(const Path& file) const {
  if (file.extension() == ".png") return writeFile(file, encodePng(*this));
  if (file.extension() == ".jpg") return writeFile(file, encodeJpeg(*this));
  if (file.extension() == ".tga") return writeFile(file, encodeTga(*this));
  throw std::runtime_error("unknown picture format " + file.string());
}

}  // namespace art
