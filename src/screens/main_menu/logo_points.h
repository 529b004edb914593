// The bright pixels of a small sample of the logo: the places where a sparkle may appear.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace menu {

inline constexpr char LOGO_SAMPLE_FILE[] = "images/logo.tga";

struct LogoPoints {
  struct Entry {
    Point position;  // In pixels from the centre of the sample.
    Color color;
  };

  int width = 0;
  int height = 0;
  std::vector<Entry> entries;  // Never empty.
};

// Reads an uncompressed 24-bit TGA picture, stored bottom row first. Throws `AssetError`.
LogoPoints prepareLogoData(std::string_view tga);

}  // namespace menu
