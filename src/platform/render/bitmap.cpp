#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <mutex>

#include "platform/render/surface.h"

namespace {

constexpr int JPEG_QUALITY = 90;

constexpr std::uint32_t PNG_SIGNATURE = 0x89504E47;
constexpr int PNG_SIZE_OFFSET = 16;
constexpr std::uint32_t JPEG_SIGNATURE = 0xFFD8;
constexpr std::uint32_t JPEG_FIRST_FRAME_MARKER = 0xFFC0;  // Baseline.
constexpr std::uint32_t JPEG_LAST_FRAME_MARKER = 0xFFC2;   // Progressive.

std::uint32_t readBigEndian(std::istream& file, int bytes) {
  std::uint32_t number = 0;
  while (bytes-- > 0) number = number << 8 | static_cast<std::uint8_t>(file.get());
  return number;
}

PixelSize readPngSize(std::istream& file) {
  file.seekg(PNG_SIZE_OFFSET);
  const auto width = static_cast<int>(readBigEndian(file, 4));
  return {width, static_cast<int>(readBigEndian(file, 4))};
}

// Skips from segment to segment until the frame header.
PixelSize readJpegSize(std::istream& file) {
  file.seekg(2);
  while (file) {
    const std::uint32_t marker = readBigEndian(file, 2);
    const std::uint32_t length = readBigEndian(file, 2);
    if (marker >= JPEG_FIRST_FRAME_MARKER && marker <= JPEG_LAST_FRAME_MARKER) {
      file.ignore(1);
      const auto height = static_cast<int>(readBigEndian(file, 2));
      return {static_cast<int>(readBigEndian(file, 2)), height};
    }
    if (length < 2) break;
    file.seekg(length - 2, std::ios::cur);
  }
  return {};
}

void premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
  }
}

// Shares the picture's pixels. SDL asks for them as writable even when it only reads.
render::Surface viewOf(const Bitmap& picture) {
  constexpr int BYTES = sizeof(Pixel);
  return render::Surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, BYTES * 8,
      picture.width * BYTES, SDL_PIXELFORMAT_RGBA32));
}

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

void startCodecs() {
  static constinit std::once_flag once;
  std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

std::optional<Bitmap> render::toBitmap(Surface surface) {
  if (!surface) return std::nullopt;
  Bitmap picture({surface->w, surface->h});
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface.get(), nullptr, viewOf(picture).get(), nullptr) != 0) {
    return std::nullopt;
  }
  for (Pixel& pixel : picture.pixels) premultiply(pixel);
  return picture;
}

namespace bitmap {

std::optional<PixelSize> readSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::uint32_t signature = readBigEndian(file, 4);
  PixelSize size;
  if (signature == PNG_SIGNATURE) size = readPngSize(file);
  if (signature >> 16 == JPEG_SIGNATURE) size = readJpegSize(file);

  const auto isSound = [](int side) { return side > 0 && side <= MAX_SIDE; };
  if (!file || !isSound(size.width) || !isSound(size.height)) return std::nullopt;
  return size;
}

std::optional<Bitmap> load(const std::string& path) {
  if (!readSize(path)) return std::nullopt;
  startCodecs();
  return render::toBitmap(render::Surface(IMG_Load_RW(SDL_RWFromFile(path.c_str(), "rb"), 1)));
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

bool savePng(const Bitmap& picture, const std::string& path) {
  startCodecs();
  return IMG_SavePNG(viewOf(picture).get(), path.c_str()) == 0;
}

bool saveJpeg(const Bitmap& picture, const std::string& path) {
  startCodecs();
  return IMG_SaveJPG(viewOf(picture).get(), path.c_str(), JPEG_QUALITY) == 0;
}

}  // namespace bitmap
