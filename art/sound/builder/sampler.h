// Plays notes on the sampled instruments of a General MIDI sound bank, through FluidSynth.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "audio.h"

namespace sound {

struct Note {
  double start;
  double length;
  int key;
  int velocity;
};

struct Instrument {
  int bank = 0;
  int program = 0;

  static Instrument named(const std::string& name);
  bool isDrumKit() const;
};

// The key on which a drum kit has the drum of this name.
int drumKey(const std::string& name);

// What one instrument plays, and where it stands in the room.
struct Performance {
  Instrument instrument;
  double pan = 0;       // From -1, left, to 1, right.
  double reverb = 0.3;  // From 0, dry, to 1.
  std::vector<Note> notes;
};

// Renders in stereo, running on until the last note has had time to die away.
Audio perform(const Performance& performance, const std::filesystem::path& soundBank);

}  // namespace sound
