// The look of a black hole, in play and on the map.
#pragma once

#include <array>

#include "platform/display/shapes.h"
#include "platform/particles/particle_emitter.h"

// The two particle emitters that swirl around a black hole. They are stopped at first.
class BlackholeFx : public Group {
 public:
  BlackholeFx();

  void start();
  void pause();
  void stop();

 private:
  std::array<Ref<ParticleEmitter>, 2> emitters_;
};

namespace planetClass {

// Darkens and enlarges the sprite in the colour of the selected level's sector. The caller places
// the emitters.
Ref<BlackholeFx> createBlackholeFxGroup(Sprite& sprite);

}  // namespace planetClass
