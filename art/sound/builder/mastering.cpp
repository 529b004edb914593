#include "mastering.h"

#include <fmt/core.h>

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace sound {
namespace {

constexpr double MAX_PEAK = -1;
constexpr double MAX_OFFSET = -54;
constexpr double MAX_EDGE = -60;

void checkLevel(const char* what, double level, double limit) {
  // Written so that a level which is not a number fails too.
  if (level <= limit) return;
  throw std::runtime_error(
      fmt::format("{} is at {:.1f} dBFS, above the limit of {} dBFS", what, level, limit));
}

void checkEdges(const Samples& channel) {
  checkLevel("the first sample", toDecibels(std::abs(channel.front())), MAX_EDGE);
  checkLevel("the last sample", toDecibels(std::abs(channel.back())), MAX_EDGE);
}

void checkOffset(const Samples& channel) {
  const double sum = std::accumulate(channel.begin(), channel.end(), 0.0);
  const double mean = sum / static_cast<double>(channel.size());
  checkLevel("the DC offset", toDecibels(std::abs(mean)), MAX_OFFSET);
}

}  // namespace

Audio master(Audio mix, std::optional<double> loopLength) {
  trimSilence(mix);
  // Checked before folding: a sound that starts and ends in silence leaves no step at the seam.
  for (const Samples& channel : mix) checkEdges(channel);
  if (loopLength) foldIntoLoop(mix, *loopLength);
  for (const Samples& channel : mix) checkOffset(channel);
  checkLevel("the peak", peakLevel(mix), MAX_PEAK);
  return mix;
}

}  // namespace sound
