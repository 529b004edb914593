// The audio device. It plays what it is told to and keeps no time: `audio.cpp` decides when a sound
// ends or fades. Effects are mixed on their channels, and one stream plays beside them.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

class Speaker {
 public:
  // Null when the machine has no audio device.
  static std::unique_ptr<Speaker> open();

  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Throws `AssetError`.
  void load(int sound, const std::string& file, bool isStream);

  void play(int sound, int channel, int loops, double startSeconds);
  void stop(int channel);
  void setGain(int channel, double gain);
  static void setPaused(bool isPaused);

 private:
  Speaker() = default;

  std::map<int, Mix_Chunk*> effects_;
  std::map<int, Mix_Music*> streams_;
  int streamChannel_ = 0;  // 0 while no stream plays.
};
