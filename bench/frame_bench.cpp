// What a drawn frame of the whole game costs: in draw calls, and in milliseconds beside a bare
// frame of four full-screen layers, which is the least that the sky alone can cost.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "drive/game/autopilot.h"
#include "long_run.h"
#include "platform/display/display.h"
#include "platform/display/screen.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "state/game_values.h"
#include "stopwatch.h"

namespace {

constexpr int TIMED_FRAMES = 150;
constexpr int STORY_LEVELS = 73;
constexpr int BARE_LAYERS = 4;
constexpr PixelSize BARE_PICTURE_SIZE{1024, 1024};
constexpr Pixel TRANSLUCENT{90, 60, 120, 160};

// Draws the game's frame and the bare one in turn, so that both meet the machine in the same mood.
class FrameTimer {
 public:
  FrameTimer() {
    const auto picture = makeRef<render::Texture>(Bitmap(BARE_PICTURE_SIZE, TRANSLUCENT));
    for (int count = 0; count < BARE_LAYERS; ++count) {
      const auto layer = bareLayers_->insert(makeRef<Image>(picture));
      layer->setSize(display::contentWidth(), display::contentHeight());
      layer->setPosition(display::contentCentre());
    }
    showBare(false);
  }

  void timeFrame() {
    showBare(true);
    bare_ += bestDrawingTime();
    showBare(false);
    game_ += bestDrawingTime();
  }

  void report(benchmark::State& state) const {
    state.counters["frame"] = {game_, benchmark::Counter::kAvgIterations};
    state.counters["bare"] = {bare_, benchmark::Counter::kAvgIterations};
  }

 private:
  // A first drawing may have to upload a picture or compile a shader.
  static double bestDrawingTime() {
    const auto once = [] { return millisecondsOf(renderer::drawOffscreen); };
    return std::min({once(), once(), once()});
  }

  void showBare(bool isBare) {
    bareLayers_->isVisible = isBare;
    display::stage()->isVisible = !isBare;
  }

  Ref<Group> bareLayers_ = display::overlay()->insert(display::newGroup());
  double game_ = 0;
  double bare_ = 0;
};

void drawCallsOfPlay(benchmark::State& state) {
  LongRun run;
  int most = 0;
  double total = 0;
  while (state.KeepRunning()) {
    for (std::size_t step = 0; step < LongRun::stepCount(); ++step) {
      run.step();
      const int calls = renderer::drawCalls();
      most = std::max(most, calls);
      total += calls;
    }
  }
  state.counters["most"] = most;
  state.counters["mean"] = total / static_cast<double>(LongRun::stepCount());
}
BENCHMARK(drawCallsOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

// A story level shows more than an endless run does: its goal, its crowns and the skip.
void drawCallsOfStory(benchmark::State& state) {
  int most = 0;
  for (int level = 1; state.KeepRunning(); ++level) {
    Story story(level, level);
    story.enterNewestLevel();
    drive::Autopilot(story.driver()).playUntil([&most] {
      // Some levels begin with a visit to the shop, which is not play.
      if (isPlaying() && gameValues.hops > 0) most = std::max(most, renderer::drawCalls());
      return false;
    });
  }
  state.counters["most"] = most;
}
BENCHMARK(drawCallsOfStory)->Iterations(STORY_LEVELS)->Unit(benchmark::kSecond);

// The timed frames are spread evenly over the run.
void frameOfPlay(benchmark::State& state) {
  LongRun run;
  FrameTimer timer;
  while (state.KeepRunning()) {
    for (std::size_t step = 0; step < LongRun::stepCount() / TIMED_FRAMES; ++step) run.step();
    timer.timeFrame();
  }
  timer.report(state);
}
BENCHMARK(frameOfPlay)->Iterations(TIMED_FRAMES)->Unit(benchmark::kSecond);

void mapAtSmallestZoom(benchmark::State& state) {
  Story story;
  story.zoomMapOut();
  FrameTimer timer;
  while (state.KeepRunning()) {
    story.driver().frames(1);
    timer.timeFrame();
  }
  timer.report(state);
}
BENCHMARK(mapAtSmallestZoom)->Iterations(TIMED_FRAMES)->Unit(benchmark::kSecond);

}  // namespace
