// Whether memory stays flat, in megabytes, over an hour of endless runs with their deaths and
// results. What other benchmarks leave behind would count too, so it is best run alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "drive/game/autopilot.h"
#include "finished_story.h"
#include "platform/render/renderer.h"

namespace {

constexpr int STEPS_PER_MINUTE = 60 * host::FRAMES_PER_SECOND;
constexpr int STEPS_BETWEEN_DRAWINGS = 240;
constexpr double HUMAN_ERROR_MS = 40;

double residentMegabytes() {
  double pages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void hourOfPlay(benchmark::State& state) {
  FinishedStory story;
  story.enterEndlessRun();
  drive::Autopilot pilot(story.driver(), {.errorMs = HUMAN_ERROR_MS});
  int runs = 1;

  const auto memoryAtMinute = [&](std::int64_t minute) {
    while (host::frameNumber() < minute * STEPS_PER_MINUTE) {
      const bool hasDied = pilot.play(STEPS_BETWEEN_DRAWINGS) < STEPS_BETWEEN_DRAWINGS;
      if (hasDied) story.retry(), ++runs;
      renderer::drawOffscreen();
      host::takeOutputs();  // Only the driver keeps these.
    }
    return residentMegabytes();
  };
  while (state.KeepRunning()) {
    for (const int minute : {10, 60}) {
      state.counters["minute" + std::to_string(minute)] = memoryAtMinute(minute);
    }
  }
  state.counters["runs"] = runs;
}
BENCHMARK(hourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
