// Sound on 32 numbered channels. Times are milliseconds, volumes run from 0 to 1.
//
// Whether a channel is busy follows the game's clock, not the sound card's, so the game behaves the
// same with no audio device: it is merely silent.
#pragma once

#include <optional>
#include <string_view>

namespace audio {

inline constexpr int CHANNEL_COUNT = 32;
inline constexpr int LOOP_FOREVER = -1;

// A loaded effect or an open stream. Valid until the engine shuts down; the default plays nothing.
struct Sound {
  int id = 0;
};

// Both throw `AssetError`. An effect is held whole in memory, once per file; a stream is decoded
// as it plays, and goes on from where it stopped unless it is rewound.
Sound loadSound(std::string_view file);
Sound loadStream(std::string_view file);
void rewind(Sound stream);

struct PlayOptions {
  int channel = 1;
  int loops = 0;  // Repeats after the first pass.
  double fadeIn = 0;
};

// Replaces whatever the channel is playing.
void play(Sound sound, PlayOptions options);
void stop(int channel);
// Fades to silence, then stops. The channel's own volume is left as it is.
void fadeOut(int channel, double time);

bool isChannelActive(int channel);
std::optional<int> findFreeChannel(int from);

void setVolume(int channel, double volume);
double getVolume(int channel);
void setMasterVolume(double volume);
double getMasterVolume();

// Absent where the system cannot tell.
std::optional<bool> isOtherAudioPlaying();

// For the host. Opens the audio device, before any sound is played; without one, all is silent.
void openDevice();
void setSuspended(bool isSuspended);
// Moves fades on and frees the channels whose sound has ended.
void advance();

}  // namespace audio
