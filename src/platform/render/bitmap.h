// Pictures in memory, and their files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Colour channels are premultiplied by the opacity.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(PixelSize, PixelSize) = default;
};

// Rows run from top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = {})
      : width(size.width), height(size.height), pixels(index(0, height), fill) {}

  PixelSize size() const { return {width, height}; }
  Pixel& at(int x, int y) { return pixels[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels[index(x, y)]; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
};

namespace bitmap {

// The longest side, in pixels, of a picture that every graphics driver can take.
inline constexpr int MAX_SIDE = 8192;

// The size that a PNG or JPEG file declares, without decoding it. Absent for any other file, and
// for one too large to be a texture.
std::optional<PixelSize> readSize(const std::string& path);
// Absent when the file is not a whole PNG or JPEG picture. Safe to call from any thread.
std::optional<Bitmap> load(const std::string& path);

// For pixels that come from outside, whose colours do not yet allow for their opacity.
void premultiply(Bitmap& picture);

// Half as wide and high, rounded down but never to nothing.
Bitmap halved(const Bitmap& picture);

// False when the file cannot be written.
bool savePng(const Bitmap& picture, const std::string& path);
bool saveJpeg(const Bitmap& picture, const std::string& path);

}  // namespace bitmap
