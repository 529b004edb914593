/*
 * Reads the logo's sample picture and keeps the pixels that are bright enough to carry a sparkle,
 * with their colours and their places around the centre. Reads of the data go through one checked
 * accessor, so a short file ends in an AssetError and not in a read past its end.
 */
#include "screens/main_menu/logo_points.h"

#include "platform/base/asset_error.h"

namespace menu {
namespace {

constexpr std::size_t HEADER_SIZE = 18;
constexpr std::size_t WIDTH_OFFSET = 12;
constexpr std::size_t HEIGHT_OFFSET = 14;
constexpr std::size_t BYTES_PER_PIXEL = 3;
// A pixel whose channels add up to exactly 192 is still left out.
constexpr int BRIGHT_ABOVE = 3 * 64;  // The sum of the channels.

}  // namespace

LogoPoints prepareLogoData(std::string_view tga) {
  const auto byteAt = [tga](std::size_t offset) -> int {
    if (offset >= tga.size()) throw AssetError(LOGO_SAMPLE_FILE, "the picture is cut short");
    // Through unsigned char, or a byte of 200 could come out as -56.
    return static_cast<unsigned char>(tga[offset]);
  };
  // Low byte first: the bytes 44 and 1 make 44 + 256 = 300.
  const auto wordAt = [&](std::size_t offset) { return byteAt(offset) + 256 * byteAt(offset + 1); };

  LogoPoints points{.width = wordAt(WIDTH_OFFSET), .height = wordAt(HEIGHT_OFFSET)};
  // The first byte tells how long the identification field after the header is. The pixels begin
  // behind it.
  std::size_t pixel = HEADER_SIZE + static_cast<std::size_t>(byteAt(0));
  for (int row = 0; row < points.height; ++row) {
    for (int column = 0; column < points.width; ++column, pixel += BYTES_PER_PIXEL) {
      const int blue = byteAt(pixel);
      const int green = byteAt(pixel + 1);
      const int red = byteAt(pixel + 2);
      if (red + green + blue <= BRIGHT_ABOVE) continue;
      // The halves aim at pixel centres: with a width of 4, the columns lie at -1.5, -0.5, 0.5 and
      // 1.5. Row 0 is the bottom one and gets the largest y, because y grows downwards on the
      // screen.
      points.entries.push_back(
          {{column - points.width / 2.0 + 0.5, points.height / 2.0 - row - 0.5},
           Color::bytes(red, green, blue)});
    }
  }
  if (points.entries.empty()) throw AssetError(LOGO_SAMPLE_FILE, "no pixel is bright");
  return points;
}

}  // namespace menu
