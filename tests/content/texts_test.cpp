// The table of texts: complete, free of leftovers, and written so that every text can be drawn.

#include <fmt/format.h>

#include <regex>

#include "content/content_fixture.h"
#include "core/deployment.h"
#include "core/text/icon_tags.h"
#include "platform/base/utf8.h"
#include "shop/iap_list.h"
#include "shop/items/item_texts.h"
#include "state/records.h"

namespace {

using testing::IsEmpty;
using TextsTest = ContentTest;

template <class T>
bool isOneOf(T value, std::initializer_list<T> values) {
  return std::ranges::count(values, value) > 0;
}

// Returns the whole matches in the order in which they stand in the text; the empty braces make
// the end iterator.
std::vector<std::string> matchesIn(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

// The keys of the sentences that an objective may read as.
Names sentenceKeys(const Objective& objective) {
  // A set, since one objective may have a sentence for each bonus kind or for each of five
  // behaviours. An objective without a title that is of neither kind gives no key.
  Names keys;
  if (objective.kind == ObjectiveKind::SpecificBonus) {
    for (const auto kind : ENUM_TEXTS<BonusKind>) {
      keys.insert(fmt::format("{}_{}", objective.title, kind));
    }
  } else if (objective.kind == ObjectiveKind::SpecificPlanet) {
    for (const auto kind : {Behaviour::Normal, Behaviour::Unbalanced, Behaviour::ForceOut,
                            Behaviour::Sunrise, Behaviour::Invisible}) {
      keys.insert(fmt::format("{}_{}", objective.title, toText(kind)));
    }
  } else if (!objective.title.empty()) {
    keys.insert(objective.title);
  }
  return keys;
}

void addObjectiveKeys(Names& keys) {
  for (const Objective& objective : gameObjectives) keys.merge(sentenceKeys(objective));
}

// The keys that the data names or that the code puts together. Those that the code spells out are
// checked with all its other names.
Names composedKeys() {
  Names keys;
  addObjectiveKeys(keys);
  for (const Sector& sector : levelParams.sectors) keys.insert(sector.name);
  for (const Product& row : iap_list::listOfProducts()) {
    // A row that carries a name of its own needs no text for it, and a heading has no description.
    if (!row.name) keys.insert(row.key + "_name");
    if (!row.isHeading()) keys.insert(row.key + "_description");
  }
  for (const int tab : {1, 2, 3}) keys.insert(fmt::format("store_tab{}_label", tab));
  for (const char* question : {"only", "activate"}) {
    for (const int part : {1, 2}) {
      keys.insert(fmt::format("iap_want_to_exchange_{}_part{}", question, part));
    }
  }
  return keys;
}

// Checks both directions: a composed key must have a text, and a text must be loaded and be either
// composed or spelled out as a literal in the game's sources.
TEST_F(TextsTest, EveryComposedKeyHasATextAndEveryTextIsUsed) {
  const Names composed = composedKeys();
  for (const std::string& key : composed) EXPECT_TRUE(hasTranslation(key)) << key;

  const Names literals = allLiterals(readGameSources());
  for (const auto& [key, record] : readTexts()) {
    EXPECT_TRUE(hasTranslation(key)) << key << " is in a file that the game does not load";
    EXPECT_TRUE(composed.contains(key) || literals.contains(key)) << key << " is never used";
  }
}

TEST_F(TextsTest, EveryTextIsInAllLanguagesWithTheSamePlaceholdersAndIcons) {
  // The character after the percent sign is optional, so that a sign at the very end of a text is
  // found too.
  const std::regex placeholder("%.?");
  const std::regex tag(R"(\{\w+\})");
  // The record is a copy because the lookup by language below adds an empty text where one is
  // missing. That empty text then fails the check for "", and the size is compared before the
  // lookups can change it.
  for (auto [key, record] : readTexts()) {
    EXPECT_EQ(record.size(), languages.size()) << key;
    for (const std::string_view language : languages) {
      SCOPED_TRACE(fmt::format("{} in {}", key, language));
      const std::string& text = record[std::string(language)];
      EXPECT_THAT(text, testing::Not(testing::AnyOf("", "na")));
      // Placeholders must come in the same order as in English, while icons may change places
      // within the sentence.
      EXPECT_EQ(matchesIn(text, placeholder), matchesIn(record["en"], placeholder));
      EXPECT_THAT(matchesIn(text, tag),
                  testing::UnorderedElementsAreArray(matchesIn(record["en"], tag)));
    }
  }
}

TEST_F(TextsTest, TagsStandBetweenBlanksNoLineIsEmptyAndPluralsHaveAllTheirForms) {
  // Takes everything up to the next blank on both sides of a brace, so a tag with a comma against
  // it is tested together with that comma.
  const std::regex wordWithBrace(R"(\S*[{}]\S*)");
  // Also finds a line break at the start or the end of a text, and lines that hold nothing but
  // blanks.
  const std::regex emptyLine(R"((^|\n) *(\n|$))");
  // The closing bracket is optional, so that an unclosed list of forms is still found and then
  // fails the check for its end.
  const std::regex plural(R"(\[[^\]]*\]?)");
  for (const auto& [key, record] : readTexts()) {
    for (const auto& [language, text] : record) {
      SCOPED_TRACE(fmt::format("{} in {}", key, language));
      for (const std::string& word : matchesIn(text, wordWithBrace)) {
        EXPECT_TRUE(bmf_new::isIconTag(word)) << word;
      }
      EXPECT_THAT(matchesIn(text, emptyLine), IsEmpty());
      for (const std::string& forms : matchesIn(text, plural)) {
        // Without a percent sign the first find gives npos, the largest value, so a text with
        // plural forms but no number fails as well.
        EXPECT_LT(text.find('%'), text.find(forms)) << "no number comes before " << forms;
        EXPECT_TRUE(forms.ends_with(']')) << forms;
        // Two bars separate the three forms of Russian and Slovak; one bar separates the two forms
        // of the others.
        EXPECT_EQ(std::ranges::count(forms, '|'), language == "ru" || language == "sk" ? 2 : 1);
      }
    }
  }
}

TEST_F(TextsTest, TheGlyphFontsHoldEveryEnglishAndGermanLetter) {
  for (const auto& [key, record] : readTexts()) {
    for (const std::string& text : {record.at("en"), record.at("de")}) {
      // Letters are counted after decoding, because an umlaut takes two bytes but one glyph.
      // Blanks and line breaks are left out, as the layouts are expected to hold no glyph for
      // them.
      const auto letters = std::ranges::count_if(
          utf8::decode(text), [](char32_t letter) { return letter != ' ' && letter != '\n'; });
      EXPECT_EQ(std::ssize(font1->layOut(text)), letters) << text;
      EXPECT_EQ(std::ssize(font2->layOut(text)), letters) << text;
    }
  }
}

TEST_F(TextsTest, TheTweetFitsWithItsLinkInEveryEdition) {
  // The limit is compared with size(), which counts bytes, so a letter outside ASCII uses up more
  // than one.
  constexpr std::size_t MOST_BYTES = 112;
  const Deployment& all = deployment();
  const TextTable table = readTexts();
  for (const EditionRecord& edition :
       {all.iOSPaid, all.iOSFree, all.androidPaid, all.androidFree}) {
    for (const auto& [language, text] : table.at("social_result_default_text")) {
      EXPECT_LE(text.size() + edition.socialTwitterResultLink.size(), MOST_BYTES) << language;
    }
  }
}

// The sentence is filled with the target as %u and a time as %s, in the order of its kind.
TEST_F(TextsTest, ObjectiveSentencesHoldWhatTheirKindFillsIn) {
  using enum ObjectiveKind;
  const std::regex placeholder("%.?");
  const TextTable table = readTexts();
  for (const Objective& objective : gameObjectives) {
    // Starts with the usual case, which the conditions below replace for the kinds that show a
    // time.
    std::vector<std::string> expected{"%u"};
    if (isOneOf(objective.kind, {Playtime, FlyingTime})) expected = {"%s"};
    if (objective.kind == MakeChainsAndCleanupsInTime) expected = {"%s", "%u"};
    if (isOneOf(objective.kind,
                {GetScoreInTime, VisitPlanetsInTime, MakeChainsInTime, MakeCleanupsInTime})) {
      expected = {"%u", "%s"};
    }
    for (const std::string& key : sentenceKeys(objective)) {
      // Compares whole lists, so a missing, additional or swapped placeholder fails.
      EXPECT_EQ(matchesIn(table.at(key).at("en"), placeholder), expected) << key;
    }
  }
}

// Two sentences spell out what the level's record chooses.
TEST_F(TextsTest, ObjectivesNameWhatTheirLevelsAskFor) {
  for (const Level& level : levelParams.levels) {
    const std::string sentence = getTranslation(gameObjectives[level.objective].title);
    if (level.objective == ObjectiveKind::HopsWithCharacter) {
      const Product& head = iap_list::product(level.param2.value_or(""));
      EXPECT_THAT(sentence, testing::HasSubstr(megastore::nameOf(head)));
    } else if (level.objective == ObjectiveKind::HopsWithoutSpecificBonus) {
      EXPECT_EQ(level.bonusKind, BonusKind::Plasma) << sentence;
    }
  }
}

}  // namespace
