// What a step of play costs without drawing, in milliseconds, and whether a long run gets dearer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "long_run.h"
#include "stopwatch.h"

namespace {

// Every playback does the same work at the same step, so a step's best time is its own cost and
// anything above that is the machine being busy with something else.
constexpr int PLAYBACKS = 3;
constexpr int EARLY_HOP = 10;
constexpr int LATE_HOP = 500;
constexpr int HOPS_EITHER_SIDE = 9;

double mean(const std::vector<double>& times) {
  return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

double percentile(std::vector<double> times, double share) {
  std::ranges::sort(times);
  return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

std::vector<double> aroundHop(const std::vector<double>& times, int hop) {
  std::vector<double> near;
  for (std::size_t step = 0; step < times.size(); ++step) {
    if (std::abs(LongRun::hopsAt(step) - hop) <= HOPS_EITHER_SIDE) near.push_back(times[step]);
  }
  return near;
}

void stepOfPlay(benchmark::State& state) {
  std::vector<double> times(LongRun::stepCount(), std::numeric_limits<double>::infinity());
  while (state.KeepRunning()) {
    LongRun run;
    for (double& best : times) best = std::min(best, millisecondsOf([&run] { run.step(); }));
  }
  state.counters["steps"] = static_cast<double>(times.size());
  state.counters["mean"] = mean(times);
  state.counters["p999"] = percentile(times, 0.999);
  state.counters["worst"] = percentile(times, 1);
  state.counters["atHop10"] = mean(aroundHop(times, EARLY_HOP));
  state.counters["atHop500"] = mean(aroundHop(times, LATE_HOP));
}
BENCHMARK(stepOfPlay)->Iterations(PLAYBACKS)->Unit(benchmark::kSecond);

}  // namespace
