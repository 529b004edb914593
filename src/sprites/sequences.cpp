/*
 * Describes the animations of each sprite sheet as named sequences of its frames. The public
 * functions append to the sequences of the sheet they are given, through addStill() for a single
 * frame and addAnimations() for a table of moving ones. A table row holds a name pattern and a
 * list of numbers, put together with run(), hold() and +, and each number is turned into a frame
 * name and looked up in the sheet. The sheet must therefore know its frames before these functions
 * are called.
 */
#include "sprites/sequences.h"

#include <fmt/format.h>

namespace sprites {
namespace {

constexpr int ONCE = 1;
constexpr int FORCEOUT_SECONDS = 6;

// The numbers in the names of an animation's frames, in play order.
struct Numbers {
  std::vector<int> values;

  // The left side is taken by value, so a named list such as `fireworks` can be extended for one
  // row and stay unchanged for the others.
  friend Numbers operator+(Numbers a, const Numbers& b) {
    a.values.insert(a.values.end(), b.values.begin(), b.values.end());
    return a;
  }
};

// Counts up or down, with both ends included.
Numbers run(int first, int last, int stride = 1) {
  const int step = first <= last ? stride : -stride;
  Numbers numbers;
  // The loop ends only on meeting last + step exactly, so the stride must be positive and divide
  // the distance. run(0, 28, 2) gives the 15 even numbers from 0 to 28 and stops at 30; an odd
  // last number would be stepped over.
  for (int value = first; value != last + step; value += step) numbers.values.push_back(value);
  return numbers;
}

// The parentheses matter: they make `count` copies of the value, where braces would make a list of
// two elements.
Numbers hold(int value, std::size_t count) { return {std::vector(count, value)}; }

struct Animation {
  const char* name;
  const char* frameName;  // A format that takes the frame's number.
  double time;
  // Rows that give no numbers play the 30 frames from 0 to 29.
  Numbers numbers = run(0, 29);
  int loopCount = SpriteSequence::FOREVER;
  SpriteSequence::Direction loopDirection = SpriteSequence::Direction::Forward;
};

void addAnimations(SpriteSheet& sheet, std::initializer_list<Animation> animations) {
  for (const Animation& animation : animations) {
    std::vector<int> frames;
    for (const int number : animation.numbers.values) {
      // The pattern is known only at run time, so fmt::runtime() is needed and a bad pattern is
      // not caught by the compiler. "starbit{:04}" with 7 asks for "starbit0007", so the padding
      // must match the sheet's names.
      frames.push_back(sheet.frameNumber(fmt::format(fmt::runtime(animation.frameName), number)));
    }
    sheet.sequences.push_back({animation.name, std::move(frames), animation.time,
                               animation.loopCount, animation.loopDirection});
  }
}

constexpr double STILL_TIME = 1000;

// A single frame shown for a second, or without a time when made for every frame by rule.
void addStill(SpriteSheet& sheet, std::string name, std::string_view frameName,
              std::optional<double> time = STILL_TIME) {
  sheet.sequences.push_back(
      {.name = std::move(name), .frames = {sheet.frameNumber(frameName)}, .time = time});
}

// The plasma's frames backwards, two forward steps at a time, so that the black hole shudders.
Numbers blackHoleShudder() {
  // Eight numbers lead in, among them the longer forward stretch from 22 to 25. The loop then adds
  // the pairs 20 21, 18 19 and so on down to 0 1, which makes 30 numbers with each frame used
  // once.
  Numbers numbers{{28, 29, 26, 27, 22, 23, 24, 25}};
  for (const int first : run(20, 0, 2).values) numbers = numbers + run(first, first + 1);
  return numbers;
}

}  // namespace

void addFrameSequences(SpriteSheet& sheet) {
  // Each frame becomes a sequence under its own name, so a sprite can select it like any
  // animation.
  for (const auto& [name, number] : sheet.frameIndex()) {
    addStill(sheet, name, name, std::nullopt);
  }
}

void addPlanetSequences(SpriteSheet& sheet) {
  for (const char* name : {"smoke", "glow", "planet_glow", "black_hole_glow", "flag_pole"}) {
    addStill(sheet, name, name);
  }
  // Up through 30 numbers and back through 29, 59 in all. Frame 30 is not doubled at the turn,
  // while frame 1 both ends and begins the loop.
  const Numbers wave = run(1, 30) + run(29, 1);
  addAnimations(sheet, {
                           {"flag_wave", "flag_wave_{:02}", 2000, wave},
                           {"seed_flag", "flag_wave_{:02}", 2000, wave},
                       });
  for (const char* name : {"sunflower_off", "sunflower_on"}) addStill(sheet, name, name);
  // The names are std::string because "special_" is put in front with +: the sequence "time_led"
  // shows the frame "special_time_led".
  for (const std::string name : {"sunrise_add", "time_led"}) {
    addStill(sheet, name, "special_" + name);
  }
  // These sequences are named by the ticks left, their frames by the ticks gone.
  for (int left = 0; left <= FORCEOUT_SECONDS; ++left) {
    // With 6 left the frame is number 0, and with 0 left it is number 6, so both ends are included
    // and seven sequences result.
    addStill(sheet, fmt::format("forceout_time{}", left),
             fmt::format("special_forceou_time{}", FORCEOUT_SECONDS - left));
  }
  addStill(sheet, "forceout_moving", "special_forceout_moving");
  // The black hole runs the sun's frames backwards. Its list leaves out 3 and shows 2 twice, so it
  // has 12 + 4 = 16 numbers, as many as the sun's, in the same time.
  addAnimations(sheet,
                {
                    {"grav_sun0000", "grav_sun{:04}", 1000, run(0, 15)},
                    {"grav_black_hole", "grav_sun{:04}", 1000, run(15, 4) + Numbers{{2, 2, 1, 0}}},
                });
  for (const char* name :
       {"normal_snow", "normal_rock", "normal_grass", "normal_sand", "normal_water", "normal_metal",
        "special_time", "special_invisible", "special_forceout", "special_sunrise_off", "sunflower",
        "well", "telescope", "dog", "kennel", "sheep", "house", "lamp"}) {
    addStill(sheet, name, name);
  }
}

void addBonusSequences(SpriteSheet& sheet) {
  // The black hole has no frames of its own here but reorders those of the plasma. The heart has
  // half as many frames as the star and half the time, so both run at the same pace.
  addAnimations(sheet, {
                           {"star", "starbit{:04}", 1500},
                           {"diamond", "diamond{:04}", 1500},
                           {"plasma", "plasma{:04}", 1000},
                           {"magnet1", "magnet1_{:04}", 1500},
                           {"magnet2", "magnet2_{:04}", 1500},
                           {"magnet3", "magnet3_{:04}", 1500},
                           {"saving1", "savingstar1_{:04}", 1500},
                           {"saving2", "savingstar2_{:04}", 1500},
                           {"saving3", "savingstar3_{:04}", 1500},
                           {"heart", "heart{:04}", 750, run(0, 14)},
                           {"black_hole", "plasma{:04}", 1000, blackHoleShudder()},
                       });
}

void addCloudSequences(SpriteSheet& sheet) {
  for (const char* name : {"cloud_1", "cloud_2", "cloud_3", "glow_black", "back"}) {
    addStill(sheet, name, name);
  }
}

void addEffectSequences(SpriteSheet& sheet) {
  // Equal to the default numbers, but a row has to spell them out to reach the loop count that
  // follows them.
  const Numbers burst = run(0, 29);
  // These are 33 numbers. The looping "starbit_effect" adds 27 more of the last frame, so it rests
  // there for a good part of its 60 frames before starting again.
  const Numbers fireworks = run(0, 32);
  // Several rows share frames under different names, so a change to one set of pictures shows in
  // more than one effect. The last row names its fields because it skips the loop count, which
  // stays FOREVER, to set the direction; its list has 3 + 15 = 18 numbers and passes over 23.
  addAnimations(sheet, {
                           {"savingstar_effect", "savingstar_effect{:04}", 1500},
                           {"magnet_effect", "magnet_effect{:04}", 1500},
                           {"take_bonus_effect", "bonus_effect{:04}", 1000, burst, ONCE},
                           {"add_extra_time", "extra_bonus{:04}", 1000, burst, ONCE},
                           {"take_extra_bonus_effect", "extra_bonus{:04}", 1000, burst, ONCE},
                           {"take_chain_bonus_effect", "chain_bonus{:04}", 1000, burst, ONCE},
                           {"take_magnet_effect", "magnet_taken{:04}", 1000, burst, ONCE},
                           {"take_saving_effect", "savingstar_taken{:04}", 1000, burst, ONCE},
                           {"comet_effect", "comet{:04}", 1000, run(0, 28, 2)},
                           {"comet_tail_effect", "savingstar_taken{:04}", 500, run(14, 29)},
                           {"fireworks_effect", "fireworks{:04}", 1500, fireworks, ONCE},
                           {"starry", "fireworks{:04}", 2000, fireworks, ONCE},
                           {"starbit_effect", "fireworks{:04}", 2000, fireworks + hold(32, 27)},
                           {.name = "diamond_boubler_effect",
                            .frameName = "extra_bonus{:04}",
                            .time = 500,
                            .numbers = Numbers{{25, 24, 24}} + run(22, 8),
                            .loopDirection = SpriteSequence::Direction::Bounce},
                       });
}

}  // namespace sprites
