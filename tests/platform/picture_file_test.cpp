/*
 * Writes small pictures to disk and checks which variant is shown and how missing, damaged or cut
 * files are met. Bundled assets fail with an AssetError that names the file, while loadImage()
 * answers a bad file with an empty result.
 */
#include <thread>

#include "platform/base/asset_error.h"
#include "platform/display/screen.h"
#include "platform/storage/files.h"
#include "support/drawing_fixture.h"

namespace {

using PictureFiles = DrawingTest;

auto failsNaming(const std::string& file) {
  return testing::ThrowsMessage<AssetError>(testing::HasSubstr(file));
}

TEST_F(PictureFiles, TheSharpestVariantThatSuitsTheScreenAndExistsIsShown) {
  fillAsset("dot.png", {10, 10}, RED);
  fillAsset("dot@2x.png", {20, 20}, GREEN);
  for (const auto& [scale, colour] : {std::pair{1.4, RED}, {1.5, GREEN}, {3, GREEN}}) {
    // A fresh launch clears the stage, so the pixel read below comes from this round's image.
    relaunch();
    display::setPixelScale(scale);
    // The width stays 10 for both files, since the 20 pixels of the @2x file count double.
    EXPECT_EQ(makeRef<Image>("dot.png")->width(), 10);
    EXPECT_EQ(pixelAt(1, 1), colour);
  }
  // The last round's scale of 3 asks for @4x; as no such file exists, the @2x one was shown.
  EXPECT_EQ(display::imageSuffix(), "@4x");
}

TEST_F(PictureFiles, AMissingOrDamagedAssetIsNamed) {
  EXPECT_THAT([] { makeRef<Image>("absent.png"); }, failsNaming("absent.png"));
  files::write(assetPath("words.png"), "These are not the pixels of a picture.");
  EXPECT_THAT([] { makeRef<Image>("words.png"); }, failsNaming("words.png"));

  fillAsset("cut.png", {64, 64}, RED);
  // A PNG's signature and header chunk take 33 bytes, so the size can still be read and the image
  // is made. The damage shows when the pixels are decoded.
  std::filesystem::resize_file(assetPath("cut.png"), 70);
  const auto cut = makeRef<Image>("cut.png");
  const auto prepareAll = [] {
    while (renderer::prepareTextures()) std::this_thread::yield();
  };
  EXPECT_THAT(prepareAll, failsNaming("cut.png"));
}

TEST_F(PictureFiles, ADownloadCutOffAnywhereIsRefused) {
  const std::string path = assetPath("friend.jpg");
  ASSERT_TRUE(bitmap::saveJpeg(Bitmap({16, 8}, BLUE), path));
  EXPECT_EQ(display::loadImage(path)->width(), 16);

  // The test compares before it decrements, so the body sees each length from one byte short down
  // to 0 and the unsigned counter ends the loop in time.
  for (std::uintmax_t size = std::filesystem::file_size(path); size-- > 0;) {
    std::filesystem::resize_file(path, size);
    EXPECT_FALSE(display::loadImage(path)) << size;
  }
}

}  // namespace
