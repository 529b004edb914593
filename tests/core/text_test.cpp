/*
 * Checks how texts are formatted, translated, laid out and refreshed when their content or the
 * language changes. Most tests steer the code through the shared optionValues.languageId, which
 * takes effect for the next text that is formatted, looked up or built. Strings that already exist
 * follow only when updateAllStaticObjects runs, so a test sets the id first and calls that second.
 * Children of a node count from 1, while the glyphs that layOut returns count from 0.
 */
#include <filesystem>
#include <fstream>

#include "core/core_fixture.h"
#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/ui/button.h"
#include "platform/base/asset_error.h"
#include "platform/display/display.h"

namespace {

using bmf_new::newParsedString;
using bmf_new::newString;
using bmf_new::Retranslation;
using TextTest = CoreTest;

constexpr int GERMAN = 1;
constexpr int RUSSIAN = 2;
constexpr int SLOVAK = 3;

TEST(FormatTextTest, NoPatternCanDoHarm) {
  EXPECT_EQ(formatText("%s: %d of %u", {"Hops", 2.9, 7, "spare"}), "Hops: 2 of 7");
  // A number given to %s loses a needless fraction, so 1999.0 prints as 1999. %d cuts towards
  // zero, and -0.5 must come out as 0 without a minus sign.
  EXPECT_EQ(formatText("%s %s %d", {1.5, 1999.0, -0.5}), "1.5 1999 0");
  // Whatever cannot be filled stays as written: the unknown %n, which uses up no argument, the
  // second %s, for which none is left, and the lone % at the end.
  EXPECT_EQ(formatText("%n 5%% %s %s %", {"x"}), "%n 5% x %s %");
}

TEST_F(TextTest, AWordInBracketsAgreesWithTheNumberBeforeIt) {
  const auto formsFor = [](int language, const char* pattern) {
    optionValues.languageId = language;
    std::string forms;
    // Each count adds the last letter of its text, so every form in the patterns must be a single
    // letter. In Russian 21 and 22 repeat the forms of 1 and 2, while 11, 12 and 112 do not; in
    // Slovak 21 and 22 take the last form as well.
    for (const int count : {0, 1, 2, 4, 5, 11, 12, 21, 22, 112}) {
      forms += formatText(pattern, {count}).back();
    }
    return forms;
  };
  EXPECT_EQ(formsFor(GERMAN, "%u [o|m]"), "mommmmmmmm");
  EXPECT_EQ(formsFor(RUSSIAN, "%u [o|f|m]"), "moffmmmofm");
  EXPECT_EQ(formsFor(SLOVAK, "%u [o|f|m]"), "moffmmmmmm");
  // Only the bracket with forms in it is replaced; an opening bracket that is never closed remains
  // part of the text.
  EXPECT_EQ(formatText("%u [hop|hops] in %s [", {1, "0:30"}), "1 hop in 0:30 [");
}

TEST_F(TextTest, MissingKeysShowOnScreen) {
  EXPECT_EQ(getTranslation("nothing"), "!!!: nothing");
  EXPECT_EQ(getTranslation("com.tessovar.ort.nothing_name"), "!!!:ort.nothing_name");
  optionValues.languageId = -1;
  EXPECT_EQ(getTranslation("rate_button_ok"), "");
}

TEST_F(TextTest, AKeyMayBeDefinedOnlyOnce) {
  const TemporaryFolder assets;
  const std::string texts = assets.path() + "/data/texts";
  std::filesystem::create_directories(texts);
  std::filesystem::copy(host::folders().assets + "/data/texts", texts);
  // The folder must be complete and set before the relaunch, because the other text files are read
  // from the copy as well.
  options.assetsDir = assets.path();
  relaunch();
  const auto loadWith = [&](const char* shopTexts) {
    // The unnamed stream is closed at the end of this statement, so the whole file is on disk
    // before loadLocalization reads it.
    std::ofstream(texts + "/shop.json") << shopTexts;
    loadLocalization();
  };
  EXPECT_NO_THROW(loadWith(R"({"a": {"en": "A"}, "b": {"en": "B"}})"));
  EXPECT_THROW(loadWith(R"({"a": {}, "a": {}})"), AssetError);
  EXPECT_THROW(loadWith(R"({"rate_button_ok": {}})"), AssetError);
}

TEST_F(TextTest, LaysOutByCharacter) {
  EXPECT_EQ(font1->layOut("Grüße").size(), 5);

  const auto plain = font1->layOut("ab");
  // A character that the font lacks gives no glyph and takes no width, so b is still at index 1
  // and in the same place. A blank gives no glyph either, but moves b to the right.
  EXPECT_EQ(font1->layOut("aЖb")[1].box.xMin, plain[1].box.xMin);
  EXPECT_GT(font1->layOut("a b")[1].box.xMin, plain[1].box.xMin);

  const Bounds secondLine = font1->layOut("b\na")[1].box;
  EXPECT_EQ(secondLine.xMin, plain[0].box.xMin);
  EXPECT_EQ(secondLine.yMin, plain[0].box.yMin + font1->lineHeight());
}

TEST_F(TextTest, ANewTextReusesTheGlyphsAndLooksLikeAFreshOne) {
  const auto score = bmf::newString(font_numbers, "1111", BLACK);
  const Ref<Node> first = score->child(1);
  score->setText("80");
  EXPECT_EQ(score->child(1), first);
  // Going from four digits to two must leave nothing of the old ones behind, or the width would
  // differ from that of a new string.
  EXPECT_EQ(score->width(), bmf::newString(font_numbers, "80")->width());
  EXPECT_EQ(refCast<Shape>(first)->fillColor, BLACK);

  score->setText("80", WHITE);
  EXPECT_EQ(refCast<Shape>(first)->fillColor, WHITE);
}

TEST_F(TextTest, ACounterCountsInWholeNumbersForASecondByDefault) {
  const auto shown = bmf::newString(font_numbers, "7");
  support::animateCounter(shown, {.value = 250.75});
  EXPECT_EQ(shown->getText(), "7");
  wait(500);
  EXPECT_NEAR(std::stod(shown->getText()), 125, 3);
  wait(500);
  EXPECT_EQ(shown->getText(), "250");

  // The start value stays hidden during the delay, so the old 250 is still there after 150 ms. The
  // count ends 1200 ms after the call, 50 ms before the last check.
  support::animateCounter(shown, {.startValue = 40, .delay = 200});
  wait(150);
  EXPECT_EQ(shown->getText(), "250");
  wait(1100);
  EXPECT_EQ(shown->getText(), "1000");
}

TEST_F(TextTest, LongTextsShrinkToTheirPlaceInEitherKindOfFont) {
  for (const int language : {GERMAN, RUSSIAN}) {
    optionValues.languageId = language;
    const auto string = newString({.text = "far too long to fit", .scale = 0.5, .maxWidth = 40});
    EXPECT_NEAR(string->contentWidth(), 40, 0.01);
    // The shrinking belongs to the long text only: a short one set later gets back the height of a
    // string that never had a limit.
    string->setText("ok");
    EXPECT_EQ(string->height(), newString({.text = "ok"})->height());

    const auto parsed = newParsedString({.text = "far {DIAMOND} too long\nto fit", .maxWidth = 40});
    EXPECT_NEAR(parsed->contentWidth(), 40, 0.01);
  }
}

TEST_F(TextTest, RegisteredStringsFollowTheLanguage) {
  const auto always =
      newString({.textId = "rate_button_ok", .retranslation = Retranslation::Static});
  const auto once =
      newString({.textId = "rate_button_ok", .retranslation = Retranslation::Dynamic});
  // The Static string follows both passes and ends in German. The Dynamic one follows only the
  // first and stays Russian.
  for (const int language : {RUSSIAN, GERMAN}) {
    optionValues.languageId = language;
    bmf_new::updateAllStaticObjects();
  }
  EXPECT_EQ(always->getText(), "Bewerten");
  EXPECT_EQ(always->numChildren(), 8);
  EXPECT_EQ(once->getText(), "Оценить");
  EXPECT_TRUE(refCast<Text>(once->child(1)));
}

TEST_F(TextTest, GlyphFontsServeOnlyTheirOwnLanguages) {
  const std::pair<int, bool> cases[] = {{0, true},  {1, true},  {13, true},
                                        {2, false}, {3, false}, {4, false}};
  for (const auto& [language, isGlyphs] : cases) {
    optionValues.languageId = language;
    const auto string = newString({.text = "ok"});
    EXPECT_EQ(refCast<Text>(string->child(1)) == nullptr, isGlyphs) << language;
  }
}

// The button picks the key when the language changes; until then the first one is shown.
TEST_F(TextTest, AStringWithAKeyPerVariantTakesThatOfTheButtonThatHoldsIt) {
  const auto keyed = [](const Ref<Group>& holder) {
    return holder->insert(newString(
        {.textId = {"options_no", "options_yes"}, .retranslation = Retranslation::Dynamic}));
  };
  // The button's function holds a reference to this variable, so a later change reaches the button
  // without building it again.
  int variant = 1;
  const auto button = newButton({.textIndex = [&variant] { return variant; }});
  const auto inButton = keyed(button);
  const auto elsewhere = keyed(display::newGroup());
  EXPECT_EQ(inButton->getText(), "Off");

  optionValues.languageId = GERMAN;
  bmf_new::updateAllStaticObjects();
  EXPECT_EQ(inButton->getText(), "An");
  EXPECT_EQ(elsewhere->getText(), "Aus");

  // The Dynamic string has already had its one update, so neither the new variant nor the new
  // language changes it.
  variant = 0;
  optionValues.languageId = SLOVAK;
  bmf_new::updateAllStaticObjects();
  EXPECT_EQ(inButton->getText(), "An");
}

TEST_F(TextTest, TagsBetweenBlanksBecomeIconsAndLinesNeverOverlap) {
  const auto parsed = newParsedString(
      {.text = "{STAR_1} for  you {STAR_2}\n{DIAMOND}, {UNKNOWN}\n \nend", .iconScale = 3});
  const auto tokens = [&](int line) {
    std::vector<std::string> texts;
    for (const auto& token : refCast<Group>(parsed->child(line))->children()) {
      texts.push_back(token->shownText().value_or("icon"));
    }
    return texts;
  };
  EXPECT_EQ(tokens(1), (std::vector<std::string>{"icon", "for  you ", "icon"}));
  // The comma touches the first tag and the second names no icon, so the whole line stays one
  // piece of text.
  EXPECT_EQ(tokens(2), (std::vector<std::string>{"{DIAMOND}, {UNKNOWN}"}));
  // Icons at three times their size are what could make neighbouring lines overlap.
  for (const int line : {1, 2}) {
    EXPECT_LT(parsed->child(line)->contentBounds().yMax,
              parsed->child(line + 1)->contentBounds().yMin);
  }
  EXPECT_GT(parsed->child(4)->y, parsed->child(3)->y);
}

}  // namespace
