// The small synthesiser behind the effects: gliding tones, swept noise and envelopes.
#pragma once

#include <string>
#include <vector>

#include "audio.h"

namespace sound {

// A frequency that glides through evenly spaced points, written "C4>G4" or "400>2000>300".
class Glide {
 public:
  explicit Glide(const std::string& text);

  // The frequency at `progress`, from 0 up to 1.
  double at(double progress) const;

 private:
  std::vector<double> hertz_;
};

// The strength of each harmonic, from the fundamental up.
using Wave = std::vector<double>;

const Wave& waveNamed(const std::string& name);

struct Tone {
  Wave wave;
  Glide pitch;
  double vibrato;  // In semitones.
  double vibratoRate;
  double clang;  // The depth of a frequency modulation that dies away: a struck, metallic onset.
  double clangRatio;
};

struct Noise {
  Glide band;
  double resonance;
  double grains;  // Crackles per second, or 0 for a smooth hiss.
};

struct Envelope {
  double attack;
  double fall;  // Decibels lost between the attack and the end.
  double release;
  double tremolo;  // From 0 to 1.
  double tremoloRate;
};

Samples synthesise(const Tone& tone, double length);
Samples synthesise(const Noise& noise, double length, unsigned seed);
void shape(Samples& samples, const Envelope& envelope);

}  // namespace sound
