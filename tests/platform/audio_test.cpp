/*
 * Plays a generated one-second sound and measures its length by counting engine steps until the
 * channel is free, at 60 steps a second. The tests cover channels, loops, fades, streams and files
 * that cannot be loaded.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include "platform/base/asset_error.h"
#include "platform/storage/files.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    options.assetsDir = dataDir.path();
    relaunch();
    // One second of silence: 8,000 samples of one byte each.
    const char header[] =
        "RIFF\x64\x1f\0\0WAVEfmt "
        "\x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0";
    // sizeof counts the zero that ends the literal, and that zero is the last byte of the
    // four-byte data size. The byte 0x80 is silence in 8-bit samples.
    files::write(dataDir.path() + "/second.wav",
                 std::string(header, sizeof header) + std::string(8000, '\x80'));
  }

  int framesUntilFree(int channel) {
    int frames = 0;
    // The cap ends the count for a sound that loops for ever.
    for (; audio::isChannelActive(channel) && frames < 1000; ++frames) step();
    return frames;
  }
};

TEST_F(AudioTest, AChannelIsBusyForAsLongAsItsSoundLasts) {
  const audio::Sound sound = audio::loadSound("second.wav");
  audio::play(sound, {.channel = 31});
  audio::play(sound, {.channel = 32, .loops = 2});
  // An empty sound takes no channel, so 30 stays free.
  audio::play({}, {.channel = 30});
  EXPECT_EQ(audio::findFreeChannel(30), 30);
  EXPECT_EQ(audio::findFreeChannel(31), std::nullopt);
  EXPECT_EQ(framesUntilFree(31), 60);
  // Counted after the 60 steps above, so the sound lasts 180 in all: two loops are two repeats
  // after the first playing.
  EXPECT_EQ(framesUntilFree(32), 120);
  EXPECT_THAT(takeOutputs(host::OutputKind::Sound), ElementsAre("second.wav", "second.wav"));
}

TEST_F(AudioTest, AFadeEndsItsOwnSoundOnlyAndKeepsTheVolume) {
  const audio::Sound sound = audio::loadSound("second.wav");
  audio::setVolume(3, 0.4);
  audio::play(sound, {.channel = 3, .loops = audio::LOOP_FOREVER});
  wait(5000);
  audio::fadeOut(3, 100);
  EXPECT_EQ(framesUntilFree(3), 6);
  EXPECT_EQ(audio::getVolume(3), 0.4);

  audio::play(sound, {.channel = 3});
  audio::fadeOut(3, 100);
  // The new sound replaces the fading one and must run its full 60 steps.
  audio::play(sound, {.channel = 3});
  EXPECT_EQ(framesUntilFree(3), 60);
}

TEST_F(AudioTest, AStreamGoesOnFromWhereItStoppedUnlessRewound) {
  const audio::Sound stream = audio::loadStream("second.wav");
  for (const bool rewinds : {false, true}) {
    audio::play(stream, {.loops = audio::LOOP_FOREVER});
    wait(1750);
    audio::stop(1);
    if (rewinds) audio::rewind(stream);
    audio::play(stream, {});
    // After 1.75 seconds the looping stream stands at 0.75, which leaves 15 steps; a rewind gives
    // all 60 back.
    EXPECT_EQ(framesUntilFree(1), rewinds ? 60 : 15);
  }
}

TEST_F(AudioTest, AMissingOrDamagedFileIsNamed) {
  files::write(dataDir.path() + "/torn.wav", "RIFF");
  for (const char* name : {"torn.wav", "absent.wav"}) {
    EXPECT_THAT([name] { audio::loadSound(name); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(name)));
  }
}

}  // namespace
