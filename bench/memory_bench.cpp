// Whether memory stays flat, in megabytes, over an hour of endless runs with their deaths and
// results. What other benchmarks leave behind would count too, so it is best run alone.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "drive/game/autopilot.h"
#include "platform/render/renderer.h"
#include "story.h"

namespace {

constexpr int STEPS_PER_MINUTE = 60 * host::FRAMES_PER_SECOND;
constexpr int STEPS_BETWEEN_DRAWINGS = 240;
constexpr double HUMAN_ERROR_MS = 40;

// The graphics driver's textures and programs are in here too. The resident size would add the
// allocator's spare room, which moves in steps of its own.
double heapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

void hourOfPlay(benchmark::State& state) {
  Story story;
  story.enterEndlessRun();
  drive::Autopilot pilot(story.driver(), {.errorMs = HUMAN_ERROR_MS});
  int runs = 1;

  const auto memoryAtMinute = [&](std::int64_t minute) {
    while (host::frameNumber() < minute * STEPS_PER_MINUTE) {
      const bool hasDied = pilot.play(STEPS_BETWEEN_DRAWINGS) < STEPS_BETWEEN_DRAWINGS;
      if (hasDied) story.retry(), ++runs;
      renderer::prepareTextures();
      renderer::drawOffscreen();
      host::takeOutputs();  // Only the driver keeps these.
    }
    return heapMegabytes();
  };
  while (state.KeepRunning()) {
    for (const int minute : {10, 30, 60}) {
      state.counters["minute" + std::to_string(minute)] = memoryAtMinute(minute);
    }
  }
  state.counters["runs"] = runs;
}
BENCHMARK(hourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
