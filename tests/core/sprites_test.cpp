/*
 * Checks the sheets and sequences that sprites::load() sets up, the sizes of single pictures and
 * the pulse animation. The fixture loads the sheets before each test, which reaches them by name
 * through findSheet() or through globals such as menu_SS. Expected lengths, orders and times are
 * literals, so a change to the sprite definitions has to be repeated here.
 */
#include "core/core_fixture.h"
#include "core/support/animation.h"
#include "platform/base/asset_error.h"

namespace {

using SpritesTest = CoreTest;

TEST_F(SpritesTest, SequencesRunOverTheRightFrames) {
  // A sequence need not be a plain run of frames with its own name. grav_black_hole plays the 16
  // grav_sun frames backwards, from 15 to 0. comet_effect gets from 0 to 28 in 15 frames, as steps
  // of two would: 28 / 2 + 1. flag_wave starts and ends on the same frame.
  const struct {
    const char* sheet;
    const char* sequence;
    std::size_t length;
    const char* first;
    const char* last;
  } cases[] = {
      {"planets_SS", "flag_wave", 59, "flag_wave_01", "flag_wave_01"},
      {"planets_SS", "grav_black_hole", 16, "grav_sun0015", "grav_sun0000"},
      {"planets_SS", "forceout_time0", 1, "special_forceou_time6", "special_forceou_time6"},
      {"bonuses_SS", "black_hole", 30, "plasma0028", "plasma0001"},
      {"effects_SS", "comet_effect", 15, "comet0000", "comet0028"},
      {"effects_SS", "starbit_effect", 60, "fireworks0000", "fireworks0032"},
      {"effects_SS", "diamond_boubler_effect", 18, "extra_bonus0025", "extra_bonus0008"},
      {"_heads_SS", "girl2", 1, "girl2", "girl2"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.sequence);
    const auto sheet = sprites::findSheet(row.sheet);
    const SpriteSequence* sequence = sheet->findSequence(row.sequence);
    // Stops the test here if the name is unknown, since the lines below follow the pointer.
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->frames.size(), row.length);
    EXPECT_EQ(sequence->frames.front(), sheet->getFrameIndex(row.first));
    EXPECT_EQ(sequence->frames.back(), sheet->getFrameIndex(row.last));
  }
}

TEST_F(SpritesTest, APassTakesTheTimeOfTheFirstSequenceOfItsName) {
  using sprites::getSpriteAnimTime;
  // The name is looked up in the given sheet only: "heart" has a time of 750 in bonuses_SS and
  // none in effects_SS.
  const struct {
    const char* sheet;
    const char* sequence;
    std::optional<double> time;
  } cases[] = {
      {"effects_SS", "starry", 2000},         {"effects_SS", "diamond_boubler_effect", 500},
      {"effects_SS", "heart", std::nullopt},  {"bonuses_SS", "heart", 750},
      {"planets_SS", "forceout_time3", 1000}, {"clouds_SS", "back", 1000},
      {"menu_SS", "gem1", std::nullopt},      {"_heads_SS", "girl2", std::nullopt},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(getSpriteAnimTime(*sprites::findSheet(row.sheet), row.sequence), row.time)
        << row.sheet << " " << row.sequence;
  }
  // The delta is the time of a pass divided by the number of sprites: 2000 / 20 = 100 and 2000 / 5
  // = 400.
  EXPECT_EQ(sprites::getSpriteGenerationDelta(*effects_SS, "starry", 20), 100);
  EXPECT_EQ(sprites::getSpriteGenerationDelta(*effects_SS, "starry", 5), 400);
  EXPECT_EQ(sprites::getSpriteGenerationDelta(*effects_SS, "fireworks_effect", 5), 300);
}

TEST_F(SpritesTest, TheGivenListsKeepTheirOrder) {
  const auto names = [](const Ref<SpriteSheet>& sheet) {
    std::vector<std::string> result;
    for (const SpriteSequence& sequence : sheet->sequences) result.push_back(sequence.name);
    return result;
  };
  EXPECT_EQ(names(clouds_SS),
            (std::vector<std::string>{"cloud_1", "cloud_2", "cloud_3", "glow_black", "back"}));
  // Positions count from 0, so flag_wave is the sixth of 39. An entry inserted earlier in the list
  // shifts them all.
  const auto planets = names(planets_SS);
  ASSERT_EQ(planets.size(), 39);
  EXPECT_EQ(planets[5], "flag_wave");
  EXPECT_EQ(planets[11], "forceout_time0");
  EXPECT_EQ(planets[20], "grav_black_hole");
  EXPECT_EQ(planets.back(), "lamp");
  EXPECT_EQ(bonuses_SS->sequences.size(), 11);
  EXPECT_EQ(effects_SS->sequences.size(), 14);
  // The menu sheet has as many sequences as frames, so the count is compared with the sheet itself
  // and not with a literal.
  EXPECT_EQ(menu_SS->sequences.size(), menu_SS->frameCount());
}

TEST_F(SpritesTest, AnAskedSizeIsThatOfTheUntrimmedPicture) {
  using support::newImageRectFromSprite;
  // The visible part is 32 wide and the untrimmed picture 45, so an asked width of 60 leaves 60 *
  // 32 / 45, about 42.7. Without a size, the trimmed 32 is returned.
  EXPECT_DOUBLE_EQ(newImageRectFromSprite(menu_SS, "icon_time_moon", 60, 60)->width(),
                   60.0 * 32 / 45);
  EXPECT_EQ(newImageRectFromSprite(menu_SS, "icon_time_moon")->width(), 32);
  EXPECT_EQ(newImageRectFromSprite(menu_SS, "gem1", 20, 10)->height(), 10);
  // An unknown name throws; it does not give an empty picture.
  EXPECT_THROW(newImageRectFromSprite(menu_SS, "nothing"), AssetError);
}

TEST_F(SpritesTest, APulseGoesOnUntilItsOwnCompletionStopsIt) {
  const auto gem = sprites::newSprite(menu_SS, "gem1");
  int beats = 0;
  // Removes the transition from inside its own completion, at the third beat. A pulse that started
  // its next beat regardless would go on counting.
  const auto countBeat = [&] {
    if (++beats == 3) support::removeTransition(gem);
  };
  support::pulse(gem, {.scale = 2, .time = 100},
                 {.scale = 1, .time = 100, .onComplete = countBeat});
  // One beat takes 100 up and 100 down, so 2000 leaves room for about ten. The scale is back at 1
  // because the stop falls at the end of a beat.
  wait(2000);
  EXPECT_EQ(beats, 3);
  EXPECT_EQ(gem->xScale, 1);
  EXPECT_FALSE(gem->transition);
}

}  // namespace
