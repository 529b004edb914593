// Reads a score, written as bars of notes and chord patterns, into timed notes for each voice.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sampler.h"

namespace sound {

struct Voice {
  Performance performance;
  double level;  // Its loudness in the mix, relative to the other voices.
  double gate;   // The share of its written length for which a note is held.
  int low;       // The key from which chord patterns are built upwards.
  int transposition;
};

struct Score {
  std::map<std::string, Voice> voices;
  double loudness = -22;
  double length = 0;
};

Score readScore(const std::filesystem::path& file);

}  // namespace sound
