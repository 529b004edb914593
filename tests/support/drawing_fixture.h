/*
 * Lets tests draw on a small screen and look at the resulting pixels. A test paints PNG files into
 * a temporary asset folder, has the engine show them, and reads the screen back through `pixelAt`.
 * The matchers allow for rounding, and the `PrintTo` overloads give values a readable form in
 * failure messages.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>

#include "platform/display/display.h"
#include "platform/render/renderer.h"
#include "support/engine_fixture.h"

// The unary plus promotes each channel to an int, so that it prints as a number and not as a
// character.
inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ')';
}

inline void PrintTo(Point point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

// Drivers round differently, by a level or two.
MATCHER_P3(IsColour, r, g, b, "") {
  // Alpha is not compared.
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 1e-9; }

// An engine whose screen is 100 by 100 at one pixel to the unit, and whose only assets are the
// pictures that the test paints.
class DrawingTest : public EngineTest {
 protected:
  static constexpr Point CENTRE{50, 50};
  static constexpr Pixel RED{255, 0, 0, 255};
  static constexpr Pixel GREEN{0, 255, 0, 255};
  static constexpr Pixel BLUE{0, 0, 255, 255};
  static constexpr Pixel LIT{255, 255, 255, 255};
  static constexpr Pixel DARK{0, 0, 0, 255};

  // The base class has already launched an engine with the default options, hence the relaunch. It
  // sets the content area to 320 by 568, so the call for 100 by 100 must follow it, here and after
  // any further relaunch.
  DrawingTest() {
    options.assetsDir = assets.path();
    options.size = PixelSize{100, 100};
    relaunch();
    host::setContentArea(100, 100);
  }

  std::string assetPath(const std::string& file) const { return assets.path() + '/' + file; }

  template <class ColourAt>
  void paintAsset(const std::string& file, PixelSize size, ColourAt colourAt) const {
    Bitmap picture(size);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) picture.at(x, y) = colourAt(x, y);
    }
    // A failed assertion leaves only this function, and the calling test runs on.
    ASSERT_TRUE(bitmap::savePng(picture, assetPath(file)));
  }

  void fillAsset(const std::string& file, PixelSize size, Pixel colour) const {
    paintAsset(file, size, [colour](int, int) { return colour; });
  }

  // A strip of three frames, 10 units square: red, green and blue.
  Ref<ImageSheet> threeFrameSheet() const {
    paintAsset("strip.png", {30, 10}, [](int x, int) {
      // Columns 0 to 9 give index 0, 10 to 19 give 1 and 20 to 29 give 2.
      return std::array{RED, GREEN, BLUE}[x / 10];
    });
    return makeRef<ImageSheet>(
        "strip.png", SheetOptions{30, 10, {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}}});
  }

  static Ref<Rect> coverScreen(Color colour) {
    Ref<Rect> rect = display::newRect(CENTRE, 100, 100);
    rect->fillColor = colour;
    return rect;
  }

  static Pixel pixelAt(int x, int y) { return renderer::screenshot().at(x, y); }

  TemporaryFolder assets;
};
