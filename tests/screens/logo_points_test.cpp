/*
 * Feeds tiny hand-made TGA pictures to the logo loader, which turns bright pixels into coloured
 * points around the centre.
 */
#include "screens/main_menu/logo_points.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/asset_error.h"

namespace {

// A picture of 2 by 2 pixels whose header is followed by an identifier.
std::string sample(std::initializer_list<int> blueGreenRed) {
  std::string tga(18, '\0');
  // Sets the length of the identifier, the width and the height, each to 2.
  tga[0] = tga[12] = tga[14] = 2;
  tga += "id";
  for (const int channel : blueGreenRed) tga += static_cast<char>(channel);
  return tga;
}

TEST(LogoPoints, BrightPixelsKeepTheirPlaceAndColour) {
  // A pixel needs a channel above 64: the first, at 64, is dropped and the second, at 65, stays.
  const auto points = menu::prepareLogoData(sample({64, 64, 64, 64, 64, 65, 255, 0, 0, 0, 0, 0}));

  ASSERT_EQ(points.entries.size(), 2U);
  EXPECT_EQ(points.entries[0].position, (Point{0.5, 0.5}));
  EXPECT_EQ(points.entries[0].color, Color::bytes(65, 64, 64));
  EXPECT_EQ(points.entries[1].position, (Point{-0.5, -0.5}));
  EXPECT_EQ(points.entries[1].color, Color::bytes(0, 0, 255));
}

TEST(LogoPoints, ADamagedOrDarkSampleIsRefused) {
  EXPECT_THROW(menu::prepareLogoData(""), AssetError);
  // Four bytes of pixels where 2 by 2 pixels need twelve.
  EXPECT_THROW(menu::prepareLogoData(sample({255, 255, 255, 255})), AssetError);
  EXPECT_THROW(menu::prepareLogoData(sample({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), AssetError);
}

}  // namespace
