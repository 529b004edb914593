/*
 * Computes tones and noises sample by sample, then shapes their loudness. A pitch or noise band is
 * a glide, read at the elapsed share of the layer, so the same glide stretches to any length. The
 * two generators return raw samples at full level; the envelope is a separate pass over the
 * finished buffer. That pass derives its times from the buffer's own length.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <random>

#include "harmony.h"
#include "source.h"

namespace sound {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double CLANG_DECAY = 4;
constexpr double HIGHEST_HERTZ = 16000;

// A band-pass alone lets through a hiss far above its band; a low-pass this much higher tames it.
constexpr double HISS_CUTOFF_RATIO = 2;

// Few harmonics each, which keeps the tones soft-edged and free of aliasing.
const std::map<std::string, Wave> WAVES = {
    {"sine", {1}},
    {"round", {1, 0.3, 0.1}},
    {"hollow", {1, 0, 0.3, 0, 0.12, 0, 0.05}},
    {"buzz", {1, 0.5, 0.33, 0.22, 0.15, 0.1, 0.06, 0.03}},
};

double timeOf(size_t frame) { return static_cast<double>(frame) / SAMPLE_RATE; }

// Rises smoothly from 0 to 1 as `time` goes from 0 to `length`.
double ramp(double time, double length) {
  // A length of 0 takes the first branch, so an edge without a ramp is at full level at once and
  // never divides by zero.
  return time >= length ? 1 : (1 - std::cos(std::numbers::pi * time / length)) / 2;
}

}  // namespace

Glide::Glide(const std::string& text) {
  for (const std::string& point : split(text, '>')) {
    // A point that starts with a digit is in hertz, any other is a note: "A4>880" rises by one
    // octave. Empty pieces were dropped by the split, so the first character exists.
    hertz_.push_back(std::isdigit(point[0]) ? parseNumber(point) : frequencyOf(parseKey(point)));
  }
  if (hertz_.empty() || std::ranges::min(hertz_) <= 0 || std::ranges::max(hertz_) > HIGHEST_HERTZ) {
    throw std::runtime_error("'" + text + "' is not an audible pitch");
  }
}

double Glide::at(double progress) const {
  const double position = progress * static_cast<double>(hertz_.size() - 1);
  const auto index = static_cast<size_t>(position);
  // At a progress of 1 the index is already the last point; the clamp then makes it its own
  // successor.
  const double next = hertz_[std::min(index + 1, hertz_.size() - 1)];
  // Moves by equal ratios, which the ear hears as steady: halfway from 220 to 880 lies 440, not
  // 550.
  return hertz_[index] * std::pow(next / hertz_[index], position - std::floor(position));
}

const Wave& waveNamed(const std::string& name) { return lookUp(WAVES, name, "wave"); }

Samples synthesise(const Tone& tone, double length) {
  Samples samples(toFrames(length));
  // The phase is summed up frame by frame, so a change of pitch bends the wave without a jump that
  // would click.
  double phase = 0;
  for (size_t frame = 0; frame < samples.size(); ++frame) {
    const double time = timeOf(frame);
    // The clang fades with the layer's length, not with absolute time: at the end exp(-4), about 2
    // percent, is left.
    const double clang = tone.clang * std::exp(-CLANG_DECAY * time / length);
    const double angle = phase + clang * std::sin(phase * tone.clangRatio);
    double harmonic = 1;
    for (const double strength : tone.wave) {
      // The first strength belongs to the fundamental, the next to twice its frequency, and so on,
      // which is why a 0 in a wave's list still holds a place.
      samples[frame] += static_cast<float>(strength * std::sin(angle * harmonic++));
    }
    const double bend = tone.vibrato * std::sin(TURN * tone.vibratoRate * time);
    // The bend is in semitones, so a vibrato of 1 swings the frequency by a factor of 2^(1/12)
    // either way.
    phase += TURN * tone.pitch.at(time / length) * std::exp2(bend / OCTAVE) / SAMPLE_RATE;
  }
  return samples;
}

Samples synthesise(const Noise& noise, double length, unsigned seed) {
  // The standard fixes the engine's output but not that of its distributions.
  std::mt19937 engine(seed);
  const auto random = [&engine] { return static_cast<double>(engine()) / std::mt19937::max(); };
  Filter band(noise.band.at(0), noise.resonance);
  Filter hiss(HIGHEST_HERTZ);
  Samples samples(toFrames(length));
  for (size_t frame = 0; frame < samples.size(); ++frame) {
    // Zero grains means unbroken noise. Otherwise each frame sounds with a chance that averages
    // `grains` clicks a second.
    const bool sounds = noise.grains == 0 || random() < noise.grains / SAMPLE_RATE;
    // Silent frames still pass through the filters, which lets each click ring out.
    const double input = sounds ? 2 * random() - 1 : 0;
    const double hertz = noise.band.at(timeOf(frame) / length);
    band.tune(hertz);
    // A band at 3000 Hz is cut off at 6000; one at 10000 meets the ceiling of 16000.
    hiss.tune(std::min(hertz * HISS_CUTOFF_RATIO, HIGHEST_HERTZ));
    samples[frame] = static_cast<float>(hiss.process(band.process(input).band).low);
  }
  return samples;
}

void shape(Samples& samples, const Envelope& envelope) {
  const double length = timeOf(samples.size());
  // Also keeps the divisor of the decay below above zero.
  if (envelope.attack >= length) throw std::runtime_error("the attack outlasts the layer");
  for (size_t frame = 0; frame < samples.size(); ++frame) {
    const double time = timeOf(frame);
    const double edges = ramp(time, envelope.attack) * ramp(length - time, envelope.release);
    // Stays 0 during the attack and reaches 1 at the end, so `fall` is the total drop: with an
    // attack of 0.1 in a layer of 1.1 seconds, half of it is reached at 0.6.
    const double decay = std::max(0.0, time - envelope.attack) / (length - envelope.attack);
    // Swings between 0 and `tremolo`, starting at 0, so tremolo only ever lowers the level.
    const double dip = envelope.tremolo * (1 - std::cos(TURN * envelope.tremoloRate * time)) / 2;
    samples[frame] *= static_cast<float>(edges * toGain(-envelope.fall * decay) * (1 - dip));
  }
}

}  // namespace sound
