/*
 * Measures and draws text to check line breaks, font fallback, alignment and embossing. Sizes come
 * from nodes that are removed again at once, while drawing is judged by counting or locating
 * bright and dark pixels in a screenshot, which avoids depending on the exact shape of the
 * letters.
 */
#include "platform/display/screen.h"
#include "support/drawing_fixture.h"

namespace {

class Texts : public DrawingTest {
 protected:
  static Point sizeOf(std::string_view text, const TextStyle& style = {}) {
    const auto node = makeRef<Text>(text, style);
    // Taken off the stage so that it does not show in later screenshots; the reference keeps it
    // alive for measuring.
    node->removeSelf();
    return {node->width(), node->height()};
  }

  // How many pixels of the left half of the screen, and of the right, are mostly lit.
  static std::array<int, 2> litPixels() {
    const Bitmap shot = renderer::screenshot();
    std::array<int, 2> counts{};
    for (int y = 0; y < shot.height; ++y) {
      // The whole-number division picks the half: on a width of 100, x = 49 gives 0 and x = 50
      // gives 1.
      for (int x = 0; x < shot.width; ++x) counts[2 * x / shot.width] += shot.at(x, y).r > 127;
    }
    return counts;
  }
};

TEST_F(Texts, BreakAtNewLinesAndWhereTheWidthRunsOut) {
  const Point word = sizeOf("orbit");
  // Room for two words and the space between them, but not for three.
  const TextStyle narrow{.wrapWidth = word.x * 2.5};
  // A final line break adds no line, while an empty line in the middle counts in full.
  EXPECT_EQ(sizeOf("orbit\n"), word);
  EXPECT_THAT(sizeOf("orbit\n\no"), IsAt(word.x, 3 * word.y));
  EXPECT_THAT(sizeOf("orbit orbit orbit", narrow), IsAt(narrow.wrapWidth, 2 * word.y));
  // Even when nothing fits, each line takes one character. These are four characters in eight
  // bytes, so breaking by bytes would give more lines.
  EXPECT_DOUBLE_EQ(sizeOf("éééé", {.wrapWidth = 1}).y, 4 * word.y);
}

TEST_F(Texts, HaveTheSameSizeOnEveryScreen) {
  const Point coarse = sizeOf("Jump between planets");
  display::setPixelScale(3.3);
  EXPECT_EQ(sizeOf("Jump between planets"), coarse);
}

TEST_F(Texts, AnUnknownFontFallsBackByTheWordsInItsName) {
  const Point plain = sizeOf("Jump between planets", {.font = "Roboto"});
  EXPECT_EQ(sizeOf("Jump between planets", {.font = "Nowhere"}), plain);
  // The words after the hyphen choose a condensed face, which has to be at least 5% narrower.
  EXPECT_LT(sizeOf("Jump between planets", {.font = "Nowhere-CondensedMedium"}).x, plain.x * 0.95);
}

TEST_F(Texts, AreAlignedAndRedrawnWhenTheyChange) {
  const auto text = makeRef<Text>(
      "HH", TextStyle{.size = 20, .wrapWidth = 100, .align = TextStyle::Align::Right});
  text->setPosition(CENTRE);
  EXPECT_THAT(litPixels(), testing::ElementsAre(0, testing::Gt(50)));
  // The length is explicit because of the zero byte. Text after it must still be drawn, or the
  // line would stay too short to reach the left half.
  text->setText(std::string("H\xFF\0HHHHHH", 9));
  EXPECT_GT(litPixels()[0], 50);
  text->setText("");
  EXPECT_THAT(litPixels(), testing::ElementsAre(0, 0));
}

TEST_F(Texts, EmbossedOnesCastAShadowBelowTheirLetters) {
  coverScreen(Color::grey(0.5));
  // The lowest rows that hold a letter's light and a shadow's dark, which white letters alone
  // cannot give the grey beneath them.
  const auto lowestRows = [](bool isEmbossed) {
    const auto text = makeRef<Text>("HH", TextStyle{.size = 20, .isEmbossed = isEmbossed});
    text->setPosition(CENTRE);
    const Bitmap shot = renderer::screenshot();
    text->removeSelf();
    std::array<int, 2> lowest{-1, -1};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // The background's grey lies between the two limits, so it counts neither as light nor as
        // dark. A result of -1 means that no row qualified.
        if (shot.at(x, y).r > 200) lowest[0] = y;
        if (shot.at(x, y).r < 110) lowest[1] = y;
      }
    }
    return lowest;
  };
  EXPECT_EQ(lowestRows(false)[1], -1);
  const auto [lit, dark] = lowestRows(true);
  // Makes sure that letters were found at all, since -1 would let the next check pass too easily.
  EXPECT_GE(lit, 50);
  EXPECT_GT(dark, lit);
}

}  // namespace
