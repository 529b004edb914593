/*
 * Compares screenshots to follow a particle emitter from its start to its last particle, and
 * checks that a faulty definition file is reported by name.
 */
#include "platform/base/asset_error.h"
#include "platform/particles/particle_emitter.h"
#include "platform/storage/files.h"
#include "support/drawing_fixture.h"

namespace {

using Particles = EngineTest;
using ParticleFiles = DrawingTest;

std::vector<Pixel> picture() { return renderer::screenshot().pixels; }

TEST_F(Particles, StartFreezeAndLiveOutTheirTime) {
  const std::vector<Pixel> empty = picture();
  for (const char* name : {"data/black_hole.json", "data/black_hole_add.json"}) {
    const auto emitter = makeRef<ParticleEmitter>(name);
    // Compared inside EXPECT_TRUE, so that a failure does not print whole lists of pixels.
    wait(500);
    EXPECT_TRUE(picture() == empty);

    emitter->start();
    wait(1000);
    emitter->pause();
    const std::vector<Pixel> frozen = picture();
    wait(5000);
    EXPECT_TRUE(frozen != empty);
    EXPECT_TRUE(picture() == frozen);

    emitter->stop();
    wait(200);
    // stop() also ends the freeze: the particles already out move on, so the picture differs from
    // both earlier ones until they have lived out their time.
    EXPECT_TRUE(picture() != empty && picture() != frozen);
    wait(3000);
    EXPECT_TRUE(picture() == empty);
  }
}

TEST_F(ParticleFiles, AFaultyDefinitionIsNamedWithItsEntry) {
  files::write(assetPath("bad.json"), R"({"additive": true, "perSecond": "many"})");
  EXPECT_THAT([] { makeRef<ParticleEmitter>("bad.json"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("bad.json: \"perSecond\"")));
  // The constructor threw half way, and the unfinished node must not stay counted.
  EXPECT_EQ(display::liveNodeCount(), 0);
}

}  // namespace
