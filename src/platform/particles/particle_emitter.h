#pragma once

#include <string_view>
#include <vector>

#include "platform/display/node.h"

struct ParticleDefinition;

// A fountain of particles described by a definition file. They live in the emitter's own
// coordinates, and so move, turn and scale with it. A new emitter is stopped.
class ParticleEmitter : public Node {
 public:
  // Each definition is read once and shared. Throws `AssetError`.
  explicit ParticleEmitter(std::string_view definitionFile);
  ~ParticleEmitter() override;

  void start();
  // Freezes the particles where they are.
  void pause();
  // Emits no more; the particles under way live out their time.
  void stop();

  bool isEmitting() const;

  // For the host: one step of every emitter.
  static void advanceAll();

  void paintOn(render::Canvas& canvas, const Affine& toCanvas, double opacity) const override;

 private:
  enum class Mode { Stopped, Emitting, Paused };
  struct Particle;

  void leaveDisplay() override;

  void setMode(Mode mode);
  void setMoving(bool isMoving);
  void advanceParticles();

  Ref<ParticleDefinition> definition_;
  std::vector<Particle> particles_;
  Mode mode_ = Mode::Stopped;
  bool isMoving_ = false;
  double particlesOwed_ = 0;
};
