// A stretch of sound in memory, and what the builder does to one: filtering, measuring, mixing
// and folding into a loop. Times are in seconds and levels in decibels below full scale.
#pragma once

#include <cstddef>
#include <vector>

namespace sound {

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

// One list of samples per channel, all of one length.
using Audio = std::vector<Samples>;

size_t toFrames(double seconds);
double toGain(double decibels);
double toDecibels(double gain);

// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  static constexpr double FLAT = 0.707;

  struct Output {
    double low, band, high;
  };

  explicit Filter(double hertz, double resonance = FLAT);
  void tune(double hertz);
  Output process(double input);

 private:
  double damping_;
  double slope_ = 0;
  double bandState_ = 0;
  double lowState_ = 0;
};

void highPass(Audio& audio, double hertz);
void amplify(Audio& audio, double decibels);

// Adds `source` to `mix` from the time `start` on, lengthening the mix as needed.
void mixInto(Audio& mix, const Audio& source, double start = 0);

double peakLevel(const Audio& audio);

// The loudness of the loudest tenth of a second, which is how a short effect is heard.
double momentaryLoudness(const Audio& audio);

// The average loudness, leaving out rests.
double sustainedLoudness(const Audio& audio);

// Cuts off the end that is too quiet to hear.
void trimSilence(Audio& audio);

// Adds whatever rings on past `length` to the start, where the next pass will play it.
void foldIntoLoop(Audio& audio, double length);

}  // namespace sound
