/*
 * Edits and measures samples held in memory. Both loudness measures rest on momentPowers, which
 * weights the sound with two filters, sums its power in short blocks and joins ten blocks into a
 * moment. A Filter remembers what it was fed, so a channel needs one of its own and must pass
 * through it in order. Loudness and trimming read audio[0], so they need at least one channel.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace sound {
namespace {

constexpr double SILENCE = -66;
constexpr double BLOCK_TIME = 0.01;
constexpr size_t BLOCKS_PER_MOMENT = 10;

// Moments this far below the loudest one count as rests.
constexpr double REST_DEPTH = -20;

// The ear hears little of the deep bass and more of the treble; loudness is weighted likewise.
constexpr double EAR_BASS_HERTZ = 60;
constexpr double EAR_TREBLE_HERTZ = 1500;
constexpr double EAR_TREBLE_BOOST = 0.6;

// The weighted mean power of every moment, one starting at each block.
std::vector<double> momentPowers(const Audio& audio) {
  const size_t blockFrames = toFrames(BLOCK_TIME);
  const double share = 1.0 / static_cast<double>(blockFrames * BLOCKS_PER_MOMENT * audio.size());
  // The extra blocks let a moment start in the last, partly filled block. A sound shorter than a
  // tenth of a second is thus averaged with silence.
  std::vector<double> powers(audio[0].size() / blockFrames + BLOCKS_PER_MOMENT);
  for (const Samples& channel : audio) {
    Filter bass(EAR_BASS_HERTZ);
    Filter treble(EAR_TREBLE_HERTZ);
    for (size_t frame = 0; frame < channel.size(); ++frame) {
      const double body = bass.process(channel[frame]).high;
      const Filter::Output top = treble.process(body);
      const double heard = body + EAR_TREBLE_BOOST * (top.high + top.band);
      powers[frame / blockFrames] += heard * heard * share;
    }
  }
  // Summing in place works because a moment reads only its own block and later ones, which still
  // hold single blocks.
  for (auto block = powers.begin(); block + BLOCKS_PER_MOMENT <= powers.end(); ++block) {
    *block = std::accumulate(block, block + BLOCKS_PER_MOMENT, 0.0);
  }
  if (std::ranges::max(powers) == 0) throw std::runtime_error("makes no sound");
  return powers;
}

}  // namespace

size_t toFrames(double seconds) {
  if (seconds < 0) throw std::runtime_error("a time cannot be negative");
  return std::lround(seconds * SAMPLE_RATE);
}

double toGain(double decibels) { return std::pow(10, decibels / 20); }

double toDecibels(double gain) { return 20 * std::log10(gain); }

Filter::Filter(double hertz, double resonance) : damping_(1 / resonance) { tune(hertz); }

// Only the slope changes, so a sweep carries on from the stored state. The frequency must stay
// below half of SAMPLE_RATE, where the tangent runs to infinity.
void Filter::tune(double hertz) { slope_ = std::tan(std::numbers::pi * hertz / SAMPLE_RATE); }

Filter::Output Filter::process(double input) {
  // Too small to hear, but keeps the state out of the slow denormal range during silence.
  constexpr double BIAS = 1e-20;
  const double feedback = damping_ + slope_;
  // The high output depends on the band and low outputs of the same sample, so the equations are
  // solved for it first and the others follow.
  const double high = (input + BIAS - feedback * bandState_ - lowState_) / (1 + slope_ * feedback);
  const double band = slope_ * high + bandState_;
  const double low = slope_ * band + lowState_;
  bandState_ = band + slope_ * high;
  lowState_ = low + slope_ * band;
  return {low, band, high};
}

void highPass(Audio& audio, double hertz) {
  for (Samples& channel : audio) {
    Filter filter(hertz);
    for (float& sample : channel) sample = static_cast<float>(filter.process(sample).high);
  }
}

void amplify(Audio& audio, double decibels) {
  const auto gain = static_cast<float>(toGain(decibels));
  for (Samples& channel : audio) {
    for (float& sample : channel) sample *= gain;
  }
}

void mixInto(Audio& mix, const Audio& source, double start) {
  const size_t offset = toFrames(start);
  // An empty mix takes on the source's channels here. Any other must already have as many, since
  // resizing would drop a surplus.
  mix.resize(source.size());
  for (size_t channel = 0; channel < source.size(); ++channel) {
    const Samples& from = source[channel];
    Samples& to = mix[channel];
    to.resize(std::max(to.size(), offset + from.size()));
    for (size_t frame = 0; frame < from.size(); ++frame) to[offset + frame] += from[frame];
  }
}

double peakLevel(const Audio& audio) {
  float peak = 0;
  for (const Samples& channel : audio) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return toDecibels(peak);
}

double momentaryLoudness(const Audio& audio) {
  return toDecibels(std::sqrt(std::ranges::max(momentPowers(audio))));
}

double sustainedLoudness(const Audio& audio) {
  std::vector<double> powers = momentPowers(audio);
  // Power goes with the square of gain, so -20 dB means a hundredth of the loudest moment's power.
  // That moment passes its own test, so the average has something to divide by.
  const double rest = std::ranges::max(powers) * std::pow(toGain(REST_DEPTH), 2);
  std::erase_if(powers, [rest](double power) { return power < rest; });
  const double total = std::accumulate(powers.begin(), powers.end(), 0.0);
  return toDecibels(std::sqrt(total / static_cast<double>(powers.size())));
}

void trimSilence(Audio& audio) {
  const double threshold = toGain(SILENCE);
  const auto isSilentAt = [&](size_t frame) {
    return std::ranges::all_of(
        audio, [&](const Samples& channel) { return std::abs(channel[frame]) < threshold; });
  };
  // Trimming leaves one silent frame after the last audible one. The check on the length also
  // keeps length - 2 from wrapping below zero.
  size_t length = audio[0].size();
  while (length > 1 && isSilentAt(length - 1) && isSilentAt(length - 2)) --length;
  for (Samples& channel : audio) channel.resize(length);
}

void foldIntoLoop(Audio& audio, double length) {
  const size_t frames = toFrames(length);
  if (frames == 0) throw std::runtime_error("a loop needs a length");
  for (Samples& channel : audio) {
    // A tail longer than the loop wraps more than once: with 100 frames, frame 250 lands on 50.
    for (size_t frame = frames; frame < channel.size(); ++frame) {
      channel[frame % frames] += channel[frame];
    }
    channel.resize(frames);
  }
}

}  // namespace sound
