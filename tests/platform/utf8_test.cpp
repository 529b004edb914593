#include "platform/base/utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, CharactersOfEveryLengthSurviveARoundTrip) {
  EXPECT_EQ(utf8::decode("aé€🪐"), U"aé€🪐");
  EXPECT_EQ(utf8::encode(U"aé€🪐"), "aé€🪐");
}

TEST(Utf8, EachMalformedByteBecomesAReplacement) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"\x80z", U"\uFFFDz"},                               // A tail with no lead.
      {"\xC3z", U"\uFFFDz"},                               // A lead with no tail.
      {"z\xE2\x82", U"z\uFFFD\uFFFD"},                     // Cut short.
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                       // Overlong.
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},             // A surrogate.
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}};  // Past the last character.
  for (const auto& [bytes, characters] : cases) EXPECT_EQ(utf8::decode(bytes), characters);
}

TEST(Utf8, TruncatingNeverSplitsACharacter) {
  EXPECT_EQ(utf8::truncate("a€b", 3), "a");
  EXPECT_EQ(utf8::truncate("a€b", 4), "a€");
  EXPECT_EQ(utf8::truncate("a€b", 99), "a€b");
}
