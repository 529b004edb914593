/*
 * Ages particles in fixed steps and draws them from their age alone. `advanceAll` visits the
 * emitters in the shared roster; each one ages its particles, drops those whose life is over and,
 * while emitting, adds new ones. Starting, pausing and stopping all go through `setMode`, which
 * also decides whether the emitter belongs in the roster. Painting changes nothing: a particle's
 * place follows from its age and the values drawn at its birth.
 */
#include "platform/particles/particle_emitter.h"

#include <random>

#include "platform/base/roster.h"
#include "platform/host/host.h"
#include "platform/particles/particle_definition.h"
#include "platform/render/canvas.h"

namespace {

constexpr double STEP_SECONDS = 1.0 / host::FRAMES_PER_SECOND;
constexpr ParticleDefinition::Range ANY_ANGLE{0, 360};

// The shares of its life that a particle takes to appear and to vanish.
constexpr double FADE_IN = 0.3;
constexpr double FADE_OUT = 0.2;

struct State {
  Roster<ParticleEmitter> moving;
  // Apart from the game's generator, so that decoration cannot change the course of a run.
  std::minstd_rand random;
};
constinit ModuleState<State> self;

double pick(ParticleDefinition::Range range) {
  // The generator's lowest value is 1, so the share runs from just above 0 up to 1. The
  // interpolation also works when `least` is the larger.
  const double share = static_cast<double>(self->random()) / std::minstd_rand::max();
  return std::lerp(range.least, range.most, share);
}

Color blend(Color from, Color to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

}  // namespace

// Only its age changes; where it is follows from that, and is worked out when it is drawn.
struct ParticleEmitter::Particle {
  // Each pick takes the next random number, and the members are set in the order of their
  // declaration. Moving a field would change every particle's draw.
  explicit Particle(const ParticleDefinition& definition)
      : agePerStep(STEP_SECONDS / pick(definition.lifetime)),
        startAngle(pick(ANY_ANGLE)),
        turn(pick(definition.turn)),
        startRadius(pick(definition.startRadius)),
        endRadius(pick(definition.endRadius)),
        startSize(pick(definition.startSize)),
        endSize(pick(definition.endSize)) {}

  // Maps a square of side 1 to the particle, its x axis along the way it travels. It gathers speed
  // as it goes, like water in a drain.
  Affine placement(double stretch) const {
    // Runs from 0 to 1 but lags behind the age: halfway through life it is (0.5 + 0.25) / 2 =
    // 0.375. The rate rises from 0.5 to 1.5.
    const double way = (age + age * age) / 2;
    const double radius = std::lerp(startRadius, endRadius, way);
    const double size = std::lerp(startSize, endSize, age);
    // Compares the speed round the centre with the speed outwards. Both are taken per unit of
    // `way`, so the changing pace cancels out. With no turn the heading is 0 for a growing radius
    // and 180 for a shrinking one.
    const double heading = toDegrees(std::atan2(radius * toRadians(turn), endRadius - startRadius));
    // The right-hand factor applies first: it sizes and turns the particle and sets it at its
    // radius on the x axis. The left one then swings that axis round the centre.
    return Affine::placing({}, startAngle + turn * way, 1, 1) *
           Affine::placing({radius, 0}, heading, size * stretch, size);
  }

  double age = 0;  // From 0 to 1.
  double agePerStep;
  double startAngle;
  double turn;
  double startRadius;
  double endRadius;
  double startSize;
  double endSize;
};

ParticleEmitter::ParticleEmitter(std::string_view definitionFile)
    : definition_(ParticleDefinition::load(definitionFile)) {}

// Leaves the roster, which holds plain pointers, before the emitter is gone.
ParticleEmitter::~ParticleEmitter() { setMoving(false); }

void ParticleEmitter::start() { setMode(Mode::Emitting); }
void ParticleEmitter::pause() { setMode(Mode::Paused); }
void ParticleEmitter::stop() { setMode(Mode::Stopped); }

bool ParticleEmitter::isEmitting() const { return mode_ == Mode::Emitting; }

void ParticleEmitter::advanceAll() {
  self->moving.forEach([](ParticleEmitter& emitter) { emitter.advanceParticles(); });
}

void ParticleEmitter::leaveDisplay() {
  Node::leaveDisplay();
  // Cleared before `stop`, so that `setMode` finds no particles to wait for and takes the emitter
  // off the roster at once.
  particles_.clear();
  stop();
}

void ParticleEmitter::setMode(Mode mode) {
  // A removed emitter cannot be started or paused again.
  mode_ = isRemoved() ? Mode::Stopped : mode;
  // A stopped emitter stays in the roster until its last particle has died; a paused one leaves
  // it, which is what freezes its particles.
  setMoving(isEmitting() || (mode_ == Mode::Stopped && !particles_.empty()));
}

void ParticleEmitter::setMoving(bool isMoving) {
  // Stores the new state and compares it with the old, so repeated calls neither add the emitter
  // twice nor remove it twice.
  if (std::exchange(isMoving_, isMoving) == isMoving) return;
  if (isMoving) {
    self->moving.add(this);
  } else {
    self->moving.remove(this);
  }
}

void ParticleEmitter::advanceParticles() {
  for (Particle& particle : particles_) particle.age += particle.agePerStep;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });

  if (isEmitting()) {
    // The fraction is carried over to the next step. At 0.75 a step, four steps give 0, 1, 1 and 1
    // particles and leave nothing owed.
    particlesOwed_ += definition_->perSecond * STEP_SECONDS;
    for (; particlesOwed_ >= 1; --particlesOwed_) particles_.emplace_back(*definition_);
  } else if (particles_.empty()) {
    // This happens while `advanceAll` is still walking the roster, so the roster has to allow
    // removal during a walk.
    setMoving(false);
  }
}

void ParticleEmitter::paintOn(render::Canvas& canvas, const Affine& toCanvas,
                              double opacity) const {
  const ParticleDefinition& definition = *definition_;
  render::Brush brush{.material = {.texture = definition.texture.get()}};
  for (const Particle& particle : particles_) {
    // The smallest of the three wins: at age 0.15 it is 0.15 / 0.3 = 0.5, from 0.3 to 0.8 it is 1,
    // and at 0.9 it is 0.1 / 0.2 = 0.5.
    const double presence = std::min({particle.age / FADE_IN, (1 - particle.age) / FADE_OUT, 1.0});
    brush.ink = render::Ink::mix(blend(definition.startColor, definition.endColor, particle.age),
                                 opacity * presence, definition.isAdditive);
    canvas.fillBox(brush, toCanvas * particle.placement(definition.stretch), {-0.5, -0.5, 0.5, 0.5},
                   {0, 0, 1, 1});
  }
}
