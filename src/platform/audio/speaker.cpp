#include "platform/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/base/asset_error.h"
#include "platform/storage/files.h"

namespace {

// The rate of the game's files. Music resampled by the mixer would click where it loops, so the
// rate is fixed here and any conversion is left to the device, which hears one unbroken signal.
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 512;

// Discards standard error while it lives. On a machine without a sound card the system's audio
// libraries write a page of complaints there, which would bury the game's own messages.
class QuietErrors {
 public:
  QuietErrors() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors() {
    ::dup2(original_, STDERR_FILENO);
    ::close(original_);
  }

 private:
  int original_ = ::dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<Speaker> Speaker::open() {
  const QuietErrors quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) != 0) {
    return nullptr;  // Closing the subsystem takes a tenth of a second, so that is left for the
                     // exit.
  }
  // The game counts its channels from 1; the mixer's channel 0 stays unused.
  Mix_AllocateChannels(audio::CHANNEL_COUNT + 1);
  return std::unique_ptr<Speaker>(new Speaker());
}

Speaker::~Speaker() {
  for (const auto& [sound, effect] : effects_) Mix_FreeChunk(effect);
  for (const auto& [sound, stream] : streams_) Mix_FreeMusic(stream);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::load(int sound, const std::string& file, bool isStream) {
  const std::string path = files::pathFor(file, files::Directory::Resource);
  if (Mix_Music* stream = isStream ? Mix_LoadMUS(path.c_str()) : nullptr) {
    streams_[sound] = stream;
  } else if (Mix_Chunk* effect = isStream ? nullptr : Mix_LoadWAV(path.c_str())) {
    effects_[sound] = effect;
  } else {
    throw AssetError(file, Mix_GetError());
  }
}

void Speaker::play(int sound, int channel, int loops, double startSeconds) {
  if (const auto effect = effects_.find(sound); effect != effects_.end()) {
    Mix_PlayChannel(channel, effect->second, loops);
    return;
  }
  streamChannel_ = channel;
  // For music the mixer counts passes, not repeats.
  const int passes = loops == audio::LOOP_FOREVER ? -1 : loops + 1;
  Mix_VolumeMusic(Mix_Volume(channel, -1));
  Mix_FadeInMusicPos(streams_.at(sound), passes, 0, startSeconds);
}

void Speaker::stop(int channel) {
  Mix_HaltChannel(channel);
  if (channel != streamChannel_) return;
  Mix_HaltMusic();
  streamChannel_ = 0;
}

void Speaker::setGain(int channel, double gain) {
  const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
  Mix_Volume(channel, volume);
  if (channel == streamChannel_) Mix_VolumeMusic(volume);
}

void Speaker::setPaused(bool isPaused) {
  if (isPaused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}
