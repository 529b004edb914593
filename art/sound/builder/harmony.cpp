/*
 * Turns note names and chord symbols into keys, and keys into hertz. Notes and chords share one
 * parser that eats the pitch class from the front of the text and leaves the rest, an octave or a
 * chord quality, to the caller. A chord stores only pitch classes and intervals; actual keys
 * appear when a voice asks for a degree above its own lowest key.
 */
#include "harmony.h"

#include <cctype>
#include <cmath>

#include "source.h"

namespace sound {
namespace {

constexpr int CONCERT_A_KEY = 69;
constexpr double CONCERT_A_HERTZ = 440;

const std::map<std::string, int> LETTERS = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5},
                                            {"G", 7}, {"A", 9}, {"B", 11}};

const std::map<std::string, std::vector<int>> QUALITIES = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"sus4", {0, 5, 7}},  {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m6", {0, 3, 7, 9}},
};

// `tone` is an index into the chord's intervals, not a count of semitones, so "3" is a minor third
// in Am and a major one in A.
struct Degree {
  size_t tone;
  int octaves;
};

const std::map<std::string, Degree> DEGREES = {
    {"1", {0, 0}},  {"3", {1, 0}},  {"5", {2, 0}},  {"8", {0, 1}},
    {"10", {1, 1}}, {"12", {2, 1}}, {"15", {0, 2}},
};

// Removes the letter and its sharp or flat from the front of `text`; returns semitones above C.
int takePitchClass(std::string& text) {
  // Empty text fails this lookup, so the peek at the second character below stays within the
  // string or its terminator.
  const int letter = lookUp(LETTERS, text.substr(0, 1), "note letter");
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  text.erase(0, accidental == 0 ? 1 : 2);
  return letter + accidental;
}

int firstKeyFrom(int low, int pitchClass) {
  // The second modulo is needed because % keeps the sign: for low 48 and pitch class 9, -39 % 12
  // is -3, which becomes 9 and gives key 57.
  return low + ((pitchClass - low) % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

int parseKey(const std::string& name) {
  std::string octave = name;
  const int pitchClass = takePitchClass(octave);
  if (octave.size() != 1 || !std::isdigit(octave[0])) {
    throw std::runtime_error("the note '" + name + "' needs an octave from 0 to 9");
  }
  // C4 gives (4 + 1) * 12 + 0 = 60.
  return (octave[0] - '0' + 1) * OCTAVE + pitchClass;
}

double frequencyOf(int key) {
  return CONCERT_A_HERTZ * std::exp2(static_cast<double>(key - CONCERT_A_KEY) / OCTAVE);
}

Chord::Chord(const std::string& symbol) {
  const size_t slash = symbol.find('/');
  std::string quality = symbol.substr(0, slash);
  // "C/E" takes its bass from "E". Without a slash the bass is read from a copy of the whole
  // symbol and so equals the root.
  std::string bass = slash == std::string::npos ? quality : symbol.substr(slash + 1);
  root_ = takePitchClass(quality);
  bass_ = takePitchClass(bass);
  intervals_ = lookUp(QUALITIES, quality, "kind of chord");
}

std::vector<int> Chord::keys(const std::string& degree, int low) const {
  if (degree == "b") return {firstKeyFrom(low, bass_)};
  if (degree == "*") {
    // Folding every chord into the same octave makes its notes move by small steps.
    std::vector<int> voicing = intervals_;
    for (int& key : voicing) key = firstKeyFrom(low, root_ + key);
    return voicing;
  }
  const auto [tone, octaves] = lookUp(DEGREES, degree, "chord degree");
  // For Am above 48 the root is 57, and "10" adds 3 semitones and one octave to reach 72.
  return {firstKeyFrom(low, root_) + intervals_[tone] + octaves * OCTAVE};
}

}  // namespace sound
