#include "platform/render/bitmap.h"

#include <algorithm>

namespace {

Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
  return {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
          mean(a.a + b.a + c.a + d.a)};
}

// The two rows, or columns, that make one of the halved picture. A side of odd length skips its
// middle pixel, so that neither end is shifted.
std::pair<int, int> pairUnder(int index, int length) {
  if (length == 1) return {0, 0};
  const int first = 2 * index + (2 * index >= length / 2 ? length % 2 : 0);
  return {first, first + 1};
}

}  // namespace

namespace bitmap {

void premultiply(Bitmap& picture) {
  for (Pixel& pixel : picture.pixels) {
    if (pixel.a == 255) continue;
    const auto scaled = [alpha = pixel.a](int level) {
      return static_cast<std::uint8_t>((level * alpha + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

Bitmap halved(const Bitmap& picture) {
  Bitmap half({std::max(1, picture.width / 2), std::max(1, picture.height / 2)});
  for (int y = 0; y < half.height; ++y) {
    const auto [top, bottom] = pairUnder(y, picture.height);
    for (int x = 0; x < half.width; ++x) {
      const auto [left, right] = pairUnder(x, picture.width);
      half.at(x, y) = average(picture.at(left, top), picture.at(right, top),
                              picture.at(left, bottom), picture.at(right, bottom));
    }
  }
  return half;
}

}  // namespace bitmap
