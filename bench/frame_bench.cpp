// Drawn frames of the whole game at 640 by 1136 and high detail. The map at its smallest zoom, with
// the most planets in view, should take no more than twice as long as a frame of play.
#include <benchmark/benchmark.h>

#include "drive/game/autopilot.h"
#include "drive/game/orbitune.h"
#include "gameplay/game.h"
#include "platform/render/renderer.h"
#include "screens/map/level_map.h"
#include "state/records.h"
#include "support/temporary_folder.h"
#include "world/level_definitions.h"

namespace {

constexpr int FRAMES_TO_SETTLE = 300;
constexpr int TIMED_FRAMES = 300;  // Fewer than the run's clock allows.
constexpr int HOPS_BEFORE_TIMING = 10;
constexpr double FULL_PINCH = -3;

// The game on the map, with the whole story played.
class FinishedStory {
 public:
  FinishedStory() {
    driver.frames(FRAMES_TO_SETTLE);
    game::resetProfile(levelParams.levels.size());
    optionValues.gfxDetails = GfxDetails::High;
    game::changeGfxDetails();
    press("play");
  }

  void press(std::string_view name) {
    if (!driver.press(name)) throw std::runtime_error("no control named " + std::string(name));
    driver.frames(FRAMES_TO_SETTLE);
  }

  void timeFrames(benchmark::State& state) {
    renderer::drawOffscreen();  // Compiles the shaders and uploads the pictures.
    while (state.KeepRunning()) {
      driver.frames(1);
      renderer::drawOffscreen();
    }
    state.counters["drawCalls"] = renderer::drawCalls();
  }

  TemporaryFolder folder;
  drive::Driver driver{{.dataDir = folder.path(), .seed = 1}, drive::orbitune()};
};

void frameOfPlay(benchmark::State& state) {
  FinishedStory story;
  story.press("infinity");
  story.press("play");
  drive::Autopilot(story.driver).playUntil([] { return gameValues.hops >= HOPS_BEFORE_TIMING; });
  story.timeFrames(state);
  if (!isPlaying()) state.SkipWithError("the run ended");
}
BENCHMARK(frameOfPlay)->Iterations(TIMED_FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime();

void mapAtSmallestZoom(benchmark::State& state) {
  FinishedStory story;
  const MapLayout layout = loadMapLayout();
  G_comMap->centreOn({layout.mapWidth / 2, layout.mapHeight / 2});
  G_comMap->deltaZ = FULL_PINCH;
  story.driver.frames(FRAMES_TO_SETTLE);
  story.timeFrames(state);
}
BENCHMARK(mapAtSmallestZoom)
    ->Iterations(TIMED_FRAMES)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
