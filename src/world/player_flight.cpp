// How the character stands, jumps, flies and lands.
#include <cmath>

#include "core/config.h"
#include "core/support/geometry.h"
#include "gameplay/game.h"
#include "gameplay/items.h"
#include "gameplay/rules.h"
#include "gameplay/sound.h"
#include "state/game_params.h"
#include "world/player.h"

Point Player::standingOffset(const Planet& planet, double heading) {
  // The sink brings the two closer than touching: a planet of radius 50 and a sink of 2 give 12.3
  // + 50 - 2 = 60.3 between the centres.
  return support::headingVector(heading) * (radius + planet.radius - gameParams.playerSink);
}

namespace playerClass {
namespace {

constexpr double APPROACH_GAP = 7 * Player::radius;
constexpr double LANDING_POSE_SECONDS = 1.5;

// FliesOn lets the step go on to test the next planet; the other two end the tests.
enum class Outcome { FliesOn, Landed, Lost };

// The rotation that puts the character's feet towards the planet.
double standingRotation(const Planet& planet) {
  return support::angle(planet.position(), player->position());
}

// A jump that is nearly right becomes exactly the one that the stars lie along.
void lockOntoPath(Planet& planet) {
  // The path is recorded for a launch from one fixed point, which a moving planet doesn't keep.
  if (planet.moving || !planet.pathJump) return;
  JumpPath& path = *planet.pathJump;
  // Headings that differ by full turns are the same, so the path's angle is first normalized
  // against the character's rotation.
  path.angle = support::normalizeAngle(path.angle, player->rotation);
  if (std::abs(player->rotation - path.angle) < gameParams.autolock) {
    player->rotation = path.angle;
    player->setPosition({path.startX, path.startY});
  }
}

Outcome land(const Planet& planet) {
  player->isOnPlanet = planet.planet_id;
  player->collisionStart = Motion::TouchedDown;
  player->rotation = standingRotation(planet);
  player->skeleton->setBonesToSetupPose();
  player->animation->setAnimation("land");
  player->animation->addAnimation("stand", /*loop=*/true, LANDING_POSE_SECONDS);
  updateSpineAnimation(*player);
  // A step may carry the character deeper than the sink. This puts it back at exactly the standing
  // distance.
  updatePlayerOnPlanet();
  return Outcome::Landed;
}

// The order of the tests sets the rules: a star in use passes through both kinds, a black hole
// takes the character even when a star is armed, and an armed star is spent on a sun.
Outcome touchGravitron(const Planet& planet) {
  if (gameValues.saving >= SAVING_IN_USE) return Outcome::FliesOn;
  if (planet.behaviour == Behaviour::BlackHole) {
    gameSupport::teleport(planet);
    return Outcome::Lost;
  }
  if (gameValues.saving == SAVING_ARMED) {
    gameSupport::activateSavingStar();
    return Outcome::FliesOn;
  }
  game::endGame(DeathCause::Sun, &planet);
  return Outcome::Lost;
}

// The nearer it comes, the more the character dives head first.
void turnTowards(const Planet& planet, double gap) {
  const double dive = standingRotation(planet) + 180;
  const double present = support::normalizeAngle(player->rotation, dive);
  // At a gap of 86.1 the rotation stays as it is, and at 43.05 it goes halfway to the dive. This
  // repeats at each step, so the turns add up. Only the rotation changes, not the course.
  player->rotation = std::lerp(dive, present, gap / APPROACH_GAP);
}

Outcome meet(const Planet& planet) {
  const double gap =
      support::distance(player->position(), planet.position()) - Player::radius - planet.radius;
  // The gap is 0 when the rims touch, so contact counts only once the character is as deep as it
  // will stand.
  if (gap <= -gameParams.playerSink) {
    return planet.isGravitron() ? touchGravitron(planet) : land(planet);
  }
  // Planets up to the one it left neither turn the character nor catch it as a near miss, or each
  // jump would be drawn back to its start. A black hole's capture doesn't ask for this.
  const bool isAhead = planet.planet_id > player->wasOnPlanet;
  const bool isNearMiss = isAhead && !planet.isGravitron() && gap <= gameParams.nearMissDistance;
  const bool isCaptured = planet.behaviour == Behaviour::BlackHole &&
                          gap <= gameParams.blackholeDistance && gameValues.saving < SAVING_IN_USE;
  if (isNearMiss || isCaptured) {
    steerTowards(planet.planet_id);
  } else if (isAhead && gap < APPROACH_GAP) {
    turnTowards(planet, gap);
  }
  return Outcome::FliesOn;
}

}  // namespace

void jump() {
  player->animation->setAnimation("jump");
  player->animation->addAnimation("fly", /*loop=*/true);
  gameSupport::playJumpSound();
  // Has to come before the speed is set, which is taken from the rotation that this may correct.
  lockOntoPath(player->currentPlanet());
  player->setSpeed(support::headingVector(player->rotation) * player->jumpForce);
  player->wasOnPlanet = std::exchange(player->isOnPlanet, 0);
  player->collisionStart = Motion::FreeFlight;
  player->time_on_planet = 0;
}

void steerTowards(int planetId) {
  // applySavingOnObject reads this planet as the goal of its pull.
  gameValues.savingPlanet = planetId;
  player->collisionStart = Motion::Steered;
}

bool updatePlayer() {
  smallUpdatePlayer();
  Outcome outcome = Outcome::FliesOn;
  forEachPlanetOfJump(player->currentPlanet(), [&outcome](const Planet& planet) {
    // The first planet that ends the flight decides the outcome, and those after it are skipped. A
    // lost character gives false, just like one that flies on.
    if (outcome == Outcome::FliesOn) outcome = meet(planet);
  });
  return outcome == Outcome::Landed;
}

void smallUpdatePlayer() { player->translate(player->speed()); }

void updatePlayerOnPlanet() {
  const Planet& planet = player->currentPlanet();
  // The rotation is also the heading on the planet, so adding the planet's turn carries the
  // character round with it.
  player->rotation += planet.rot_speed;
  player->setPosition(planet.position() + Player::standingOffset(planet, player->rotation));
  player->time_on_planet += gfxTimescale;
}

}  // namespace playerClass
