#pragma once

#include <string_view>

#include "platform/display/node.h"

// A fountain of particles described by a definition file. They live in the emitter's own
// coordinates, and so move, turn and scale with it. A new emitter is stopped.
class ParticleEmitter : public Node {
 public:
  // Each definition is read once and shared. Throws `AssetError`.
  explicit ParticleEmitter(std::string_view definitionFile);

  void start();
  // Freezes the particles where they are.
  void pause();
  // Emits no more; the particles under way live out their time.
  void stop();

  bool isEmitting() const;

  // For the host: one step of every emitter.
  static void advanceAll();
};
