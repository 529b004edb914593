/*
 * Keeps the books on which sound plays on which channel, and passes the orders on to a Speaker if
 * one is open. Loading gives a recording its number; play works out from the clock when the sound
 * will end, and advance, which must be called regularly, moves the fades and frees channels by
 * those times. Because nothing is asked of the speaker, the books are the same without one. A
 * stream's place is kept with its recording, not with the channel, so it can go on elsewhere.
 */
#include "platform/audio/audio.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/base/asset_error.h"
#include "platform/base/module_state.h"
#include "platform/host/host.h"
#include "platform/storage/files.h"

namespace audio {
namespace {

// Infinity, so that a test of the clock against it fails without a special case.
constexpr double NEVER = std::numeric_limits<double>::infinity();

struct Recording {
  std::string file;
  bool isStream = false;
  double duration = 0;
  double position = 0;  // Where a stream goes on from.
};

// A straight ramp of loudness, which then stays at its end.
struct Fade {
  double from = 1;
  double to = 1;
  double start = 0;
  double time = 0;

  double level() const {
    // A ramp from 0 to 1 that starts at 1000 and takes 400 gives 0.25 at 1100 and stays at 1 from
    // 1400 on. A time of 0 goes straight to the end and avoids dividing by zero.
    return time > 0 ? std::lerp(from, to, std::min((host::now() - start) / time, 1.0)) : to;
  }
};

struct Channel {
  double volume = 1;
  Sound sound;
  double origin = 0;  // When the sound's very beginning played, or would have.
  double end = 0;
  double fadeEnd = NEVER;
  Fade fade;
};

struct State {
  std::vector<Recording> recordings;
  std::array<Channel, CHANNEL_COUNT> channels;
  double masterVolume = 1;
  std::unique_ptr<Speaker> speaker;
};

constinit ModuleState<State> self;

// Ids count from 1, so the default Sound, with id 0, finds nothing. The pointer is good only until
// the next load, which may move the vector's contents.
Recording* recordingOf(Sound sound) {
  const bool exists = sound.id >= 1 && sound.id <= std::ssize(self->recordings);
  return exists ? &self->recordings[static_cast<std::size_t>(sound.id) - 1] : nullptr;
}

Channel* channelAt(int number) {
  const bool exists = number >= 1 && number <= CHANNEL_COUNT;
  return exists ? &self->channels[static_cast<std::size_t>(number) - 1] : nullptr;
}

// Reads the header only.
double readDuration(std::string_view file) {
  SF_INFO info{};
  const std::string path = files::pathFor(file, files::Directory::Resource);
  SNDFILE* sound = sf_open(path.c_str(), SFM_READ, &info);
  // A null handle asks libsndfile for the error of the failed opening, as there is no file to ask
  // about.
  if (!sound) throw AssetError(file, sf_strerror(nullptr));
  sf_close(sound);
  if (info.frames <= 0) throw AssetError(file, "the file holds no sound");
  return static_cast<double>(info.frames) * 1000 / info.samplerate;
}

Sound load(std::string_view file, bool isStream) {
  auto& recordings = self->recordings;
  const auto known = std::ranges::find_if(recordings, [&](const Recording& recording) {
    return recording.file == file && recording.isStream == isStream;
  });
  // For a file not yet known the search stops at the end, so this is already the id that the new
  // recording will get.
  const Sound sound{static_cast<int>(known - recordings.begin()) + 1};
  if (known != recordings.end()) return sound;

  // What can throw comes before push_back: a file that fails leaves no entry behind, and its id
  // goes to the next one.
  Recording recording{std::string(file), isStream, readDuration(file)};
  if (self->speaker) self->speaker->load(sound.id, recording.file, isStream);
  recordings.push_back(std::move(recording));
  return sound;
}

void applyGain(int number) {
  if (!self->speaker) return;
  const Channel& channel = *channelAt(number);
  self->speaker->setGain(number, self->masterVolume * channel.volume * channel.fade.level());
}

// Frees the channel, noting how far a stream has come.
void release(Channel& channel) {
  Recording* recording = recordingOf(std::exchange(channel.sound, {}));
  if (!recording || !recording->isStream) return;
  const bool hasEnded = host::now() >= channel.end;
  // The remainder drops whole passes: 65000 into a stream of 60000, it goes on from 5000.
  recording->position = hasEnded ? 0 : std::fmod(host::now() - channel.origin, recording->duration);
}

}  // namespace

Sound loadSound(std::string_view file) { return load(file, /*isStream=*/false); }
Sound loadStream(std::string_view file) { return load(file, /*isStream=*/true); }

void rewind(Sound stream) {
  if (Recording* recording = recordingOf(stream)) recording->position = 0;
}

void play(Sound sound, PlayOptions options) {
  Channel* channel = channelAt(options.channel);
  const Recording* recording = recordingOf(sound);
  if (!channel || !recording) return;
  // Must come before the position is read. If this same stream is playing on the channel, stopping
  // it notes how far it has come, and it goes on from there.
  stop(options.channel);

  // A stream resumed at 5000 when the clock shows 20000 gets the origin 15000. With a duration of
  // 60000 and one repeat it ends at 15000 + 120000 = 135000.
  const double origin = host::now() - recording->position;
  const bool isEndless = options.loops == LOOP_FOREVER;
  *channel = {.volume = channel->volume,
              .sound = sound,
              .origin = origin,
              .end = isEndless ? NEVER : origin + recording->duration * (options.loops + 1),
              .fade = {.from = 0, .to = 1, .start = host::now(), .time = options.fadeIn}};
  // Set before the speaker starts, which takes over the channel's gain for a stream; a fade-in
  // would otherwise begin with a moment at the old loudness.
  applyGain(options.channel);
  if (self->speaker) {
    self->speaker->play(sound.id, options.channel, options.loops, recording->position / 1000);
  }
  host::recordOutput(recording->isStream ? host::OutputKind::Music : host::OutputKind::Sound,
                     recording->file);
}

void stop(int channel) {
  if (!channelAt(channel)) return;
  release(*channelAt(channel));
  if (self->speaker) self->speaker->stop(channel);
}

void fadeOut(int channel, double time) {
  if (!isChannelActive(channel)) return;
  Channel& fading = *channelAt(channel);
  // Starts from the present level, so a fade-in cut short at 0.4 sinks from 0.4 instead of jumping
  // to full loudness first.
  fading.fade = {.from = fading.fade.level(), .to = 0, .start = host::now(), .time = time};
  fading.fadeEnd = host::now() + time;
}

bool isChannelActive(int channel) {
  return channelAt(channel) && channelAt(channel)->sound.id != 0;
}

std::optional<int> findFreeChannel(int from) {
  for (int channel = std::max(from, 1); channel <= CHANNEL_COUNT; ++channel) {
    if (!isChannelActive(channel)) return channel;
  }
  return std::nullopt;
}

void setVolume(int channel, double volume) {
  if (!channelAt(channel)) return;
  channelAt(channel)->volume = std::clamp(volume, 0.0, 1.0);
  applyGain(channel);
}

double getVolume(int channel) { return channelAt(channel) ? channelAt(channel)->volume : 0; }

void setMasterVolume(double volume) {
  self->masterVolume = std::clamp(volume, 0.0, 1.0);
  for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) applyGain(channel);
}

double getMasterVolume() { return self->masterVolume; }

// A desktop mixes all its programs and tells none about the others.
std::optional<bool> isOtherAudioPlaying() { return std::nullopt; }

void openDevice() {
  self->speaker = Speaker::open();
  if (!self->speaker) return;
  // Hands over what was loaded before the device was open, under the same ids, which follow the
  // order of the vector.
  for (int id = 1; const Recording& recording : self->recordings) {
    self->speaker->load(id++, recording.file, recording.isStream);
  }
}

void setSuspended(bool isSuspended) {
  if (self->speaker) Speaker::setPaused(isSuspended);
}

void advance() {
  for (int number = 1; number <= CHANNEL_COUNT; ++number) {
    Channel& channel = *channelAt(number);
    if (channel.sound.id == 0) continue;
    // Tested before the sound's end, because a faded channel must also be silenced on the device.
    // A stream keeps its place for the next play.
    if (host::now() >= channel.fadeEnd) {
      stop(number);
    } else if (host::now() >= channel.end) {
      release(channel);  // The device may lag a little: it is left to play the tail.
    } else {
      applyGain(number);
    }
  }
}

}  // namespace audio
