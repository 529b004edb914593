// Note names and chord symbols. Pitches are MIDI keys: 60 is C4, and one step is a semitone.
#pragma once

#include <string>
#include <vector>

namespace sound {

constexpr int OCTAVE = 12;

// Reads a note such as "C4", "F#5" or "Ab3".
int parseKey(const std::string& name);

double frequencyOf(int key);

// A chord symbol such as "Am", "Fmaj7" or "C/E", from which accompaniments pick their notes.
class Chord {
 public:
  explicit Chord(const std::string& symbol);

  // The keys that `degree` stands for in a voice whose range starts at the key `low`: a chord
  // tone counted from the root ("1", "3", "5", "8"...), the bass note ("b") or all of it ("*").
  std::vector<int> keys(const std::string& degree, int low) const;

 private:
  int root_;
  int bass_;
  std::vector<int> intervals_;
};

}  // namespace sound
