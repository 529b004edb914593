// The smaller records: results per level, the top tens and the player's options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/enum_text.h"
#include "state/numbered_list.h"

// The best that the player has done on one story level.
struct LevelResult {
  double score = 0;
  int stars = 0;
};

extern NumberedList<LevelResult> levelValues;

// Always ten entries each, best first. No run writes the story pair; it is only carried along.
inline constexpr std::size_t HIGH_SCORE_COUNT = 10;
extern std::vector<double> highScoresInfinity;
extern std::vector<std::string> highScoresNamesInfinity;
extern std::vector<double> highScores;
extern std::vector<std::string> highScoresNames;

enum class GfxDetails { Low, Medium, High };
constexpr auto storedTexts(GfxDetails) { return textList("low", "medium", "high"); }

struct OptionValues {
  int music_on = 1;  // These two are saved as numbers: 1 is on.
  int sound_on = 1;
  std::optional<GfxDetails> gfxDetails;
  int languageId = 0;
  bool connectedWithFacebook = false;
};

extern OptionValues optionValues;

// The content area, for laying screens out: 320 wide or 480 high, and at least that the other way.
extern double CONTENT_WIDTH;
extern double CONTENT_HEIGHT;

// Gives every record of this folder its defaults.
void resetRecords();
void resetHighScores();
