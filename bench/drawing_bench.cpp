// The engine alone, drawing offscreen at 640 by 1136.
#include <benchmark/benchmark.h>

#include <cmath>

#include "allocations.h"
#include "platform/display/display.h"
#include "platform/host/engine.h"
#include "platform/host/random.h"
#include "platform/render/renderer.h"
#include "support/temporary_folder.h"

namespace {

// Half of the 640 by 1136 pixels drawn, so one content unit spans two pixels.
constexpr Point CONTENT_SIZE{320, 568};
constexpr int WARM_UP_FRAMES = 5;
constexpr int SPRITE_COUNT = 2000;
constexpr int FRAME_SIDE = 16;
constexpr int PICTURE_SIDE = 1024;
constexpr const char* PICTURE = "picture.png";

// A running engine whose one asset is a translucent picture.
class Bench {
 public:
  Bench() {
    host::setContentArea(CONTENT_SIZE.x, CONTENT_SIZE.y);
    // Saved once the engine exists, as members are built before this body runs, but before
    // `scatterSprites` asks for the picture by name.
    bitmap::savePng(Bitmap({PICTURE_SIDE, PICTURE_SIDE}, {90, 60, 120, 160}),
                    folder_.path() + '/' + PICTURE);
  }

  // Times a step and its drawing, once the shaders are compiled and the buffers have grown.
  // Returns how many allocations the timed frames made.
  std::int64_t run(benchmark::State& state) {
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) playFrame();
    std::int64_t allocations = 0;
    while (state.KeepRunning()) {
      // Read around the frame alone, so that whatever the benchmark loop allocates for itself is
      // left out.
      const std::int64_t before = allocationCount();
      playFrame();
      allocations += allocationCount() - before;
    }
    state.counters["drawCalls"] = renderer::drawCalls();
    // A total over the timed frames, not a mean: a single allocation in a thousand frames shows as
    // 1.
    state.counters["allocations"] = static_cast<double>(allocations);
    return allocations;
  }

 private:
  void playFrame() {
    engine_.step();
    renderer::drawOffscreen();
  }

  // Comes before the engine, which takes its path on construction, and so also outlives it.
  TemporaryFolder folder_;
  Engine engine_{{.size = PixelSize{640, 1136},
                  .dataDir = folder_.path(),
                  .assetsDir = folder_.path(),
                  .seed = 1}};
};

Ref<GroupOf<Sprite>> scatterSprites() {
  const auto sheet = makeRef<ImageSheet>(
      PICTURE, SheetOptions{.frames = {{0, 0, FRAME_SIDE, FRAME_SIDE},
                                       {FRAME_SIDE, 0, FRAME_SIDE, FRAME_SIDE}}});
  sheet->sequences = {{.name = "twinkle", .frames = {1, 2}, .time = 100}};

  auto sprites = makeRef<GroupOf<Sprite>>();
  for (int index = 0; index < SPRITE_COUNT; ++index) {
    const auto sprite = sprites->insert(makeRef<Sprite>(sheet, "twinkle"));
    sprite->setPosition({rng::uniform() * CONTENT_SIZE.x, rng::uniform() * CONTENT_SIZE.y});
    // Neighbours alternate between the two modes, so the single draw call demanded below has to
    // hold both; a break at each change of mode would cost 2000.
    sprite->blendMode = index % 2 == 0 ? BlendMode::Normal : BlendMode::Add;
    sprite->play();
  }
  return sprites;
}

void movingSprites(benchmark::State& state) {
  Bench bench;
  // Declared after the bench, so that the engine is there when the sprites are made and the
  // subscription goes before it does.
  const Subscription motion = events::onFrame([sprites = scatterSprites()] {
    sprites->forEach([](Sprite& sprite) {
      // Wraps at the bottom edge: 567.5 goes to 568.5 and so to 0.5.
      sprite.y = std::fmod(sprite.y + 1, CONTENT_SIZE.y);
      sprite.rotation += 3;
    });
  });
  if (bench.run(state) > 0) state.SkipWithError("a frame allocated memory");
  if (renderer::drawCalls() != 1) state.SkipWithError("the sprites took more than one draw call");
}
BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
