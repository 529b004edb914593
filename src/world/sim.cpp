/*
 * Searches for a launch heading that carries the character from one planet to its next, and
 * computes the pulls that bend both these trials and the real flight. A request fills a list of
 * headings, and each call of runSimulation then does one piece of work: it starts a trial,
 * advances it, records a hit or gives up. A hit becomes the start planet's path and the line for
 * its bonuses. Requests made during a search wait in a buffer. All of this state sits in one
 * object, which is saved and restored whole. It refers to planets by id, so planetDestroyed has to
 * keep those ids in step.
 */
#include "world/sim.h"

#include <cmath>

#include "core/config.h"
#include "core/support/geometry.h"
#include "platform/host/random.h"
#include "state/game_values.h"
#include "world/bonus.h"

namespace simClass {
namespace {

using Trial = SearchState::Trial;

constexpr double STEERING_INERTIA = 0.8;
// With the goal straight along one axis, the speed settles where pull and inertia balance, at
// STEERING_PULL / (1 - 0.8), five times the pull.
constexpr double STEERING_PULL = 5 * gfxTimescale;

constexpr double HEADING_STEP = 10;
constexpr double FAR_AWAY = 99999999;  // So that a trial's first step always counts as nearer.
constexpr int STEPS_PER_FRAME = 13;
constexpr int STEPS_PER_FRAME_WHILE_CAMERA_MOVES = 3;

constinit ModuleState<SearchState> self;

// Dereferences without a test, as does targetPlanet, so both rely on hasTarget having been true
// for the current search.
Planet& startPlanet() { return *planetGroup->at(self->simPlanetId); }
Planet& targetPlanet() { return *planetGroup->at(startPlanet().planet_id_next); }

bool hasTarget(int planetId) {
  const Planet* start = planetGroup->at(planetId);
  return start && planetGroup->at(start->planet_id_next);
}

// A search that has fallen behind catches up by running only the oldest waiting request.
void prepareNextSimulation() {
  // Taken out before endSimulation, which clears the buffer. That call must also come before
  // setupSimulation, which would otherwise only queue the request again.
  const std::vector<SearchState::Request> waiting = std::move(self->buffer);
  endSimulation();
  if (waiting.empty()) return;
  setupSimulation(waiting.front().planet_id, waiting.front().a1, waiting.front().a2);
}

void startTrial() {
  const auto drawn =
      self->simAngles.begin() + rng::between(0, static_cast<double>(self->simAngles.size()) - 1);
  // Copied before the erase, which invalidates the iterator. Erasing means that no entry is tried
  // twice.
  self->simAngle = *drawn;
  self->simAngles.erase(drawn);

  const Planet& start = startPlanet();
  // Uses the same offset and jump force as a real jump, but the planet's resting centre, so the
  // path doesn't depend on where a moving planet is now.
  const Point launch = start.restingCentre() + Player::standingOffset(start, self->simAngle);
  const Point speed = support::headingVector(self->simAngle) * player->jumpForce;
  self->x = launch.x;
  self->y = launch.y;
  self->speedX = speed.x;
  self->speedY = speed.y;
  self->simDistSqr = FAR_AWAY;
  self->simPath = {launch};
  self->simState = Trial::Running;
}

// Stands for two frames of flight, of which only the first feels gravity.
void simulateStep() {
  SearchState& search = *self;
  Point point{search.x, search.y};
  Point speed{search.speedX, search.speedY};
  forEachPlanetOfJump(startPlanet(), [&](const Planet& planet) {
    // The point stays fixed while the pulls are summed, so each planet acts on the same position.
    speed = speed + pull(point, planet.restingCentre(), planet.mass);
  });
  point = point + speed / gfxTimescale;

  search.x = point.x;
  search.y = point.y;
  search.speedX = speed.x;
  search.speedY = speed.y;
  search.simPrevDistSqr = search.simDistSqr;
  search.simDistSqr = support::distanceSquared(point, targetPlanet().restingCentre());
  search.simPath.push_back(point);
  // Tested before the distance check. For a target of radius 48 the limit is 2304: a point 50 away
  // (2500) flies on, and one 47 away (2209) hits.
  if (search.simDistSqr <= search.simTargetSizeSqr) {
    search.simState = Trial::Hit;
  } else if (search.simDistSqr > search.simPrevDistSqr) {
    search.simState = Trial::None;
  }
}

void advanceTrial() {
  const int steps = gameValues.cameraMoving ? STEPS_PER_FRAME_WHILE_CAMERA_MOVES : STEPS_PER_FRAME;
  for (int step = 0; step < steps && self->simState == Trial::Running; ++step) simulateStep();
}

void recordPath() {
  const std::vector<Point>& path = self->simPath;
  const Point launch = path.front();
  // Needs at least two points, or the index would wrap below zero. A hit has them: the launch and
  // one step or more. Ten points give index 4.
  const Point middle = path[path.size() / 2 - 1];
  startPlanet().pathJump = JumpPath{self->simAngle, launch.x, launch.y, middle.x, middle.y};
  bonusClass::createPathBonus(startPlanet(), targetPlanet(), path);
}

// No heading gets past a sun or a black hole here, so it has to go.
void clearTheWay() {
  Planet* next = planetGroup->at(self->simPlanetId + 1);
  if (next && next->isGravitron()) planetClass::destroy(*next);
}

}  // namespace

Point pullDirection(Point from, Point to) {
  const Point way = to - from;
  // The sum of the two sides stands in for the true length, so diagonal pulls are weaker: (3, 4)
  // is divided by 7, not 5, and gives a vector about 0.71 long. Trials and real flight share this,
  // and changing it would alter both.
  const double length = std::abs(way.x) + std::abs(way.y);
  return length > 0 ? way / length : Point{};
}

Point pull(Point point, Point centre, double mass) {
  const double distanceSquared = support::distanceSquared(point, centre);
  // The zero case avoids a division by zero when the point lies on the centre.
  return distanceSquared > 0 ? pullDirection(point, centre) * (mass / distanceSquared) : Point{};
}

void applyGravityOnObject(Player& object) {
  forEachPlanetOfJump(object.currentPlanet(), [&](const Planet& planet) {
    object.setSpeed(object.speed() + pull(object.position(), planet.position(), planet.mass));
  });
}

void applySavingOnObject(Player& object) {
  const Planet* goal = planetGroup->at(gameValues.savingPlanet);
  if (!goal) return;
  object.setSpeed(object.speed() * STEERING_INERTIA +
                  pullDirection(object.position(), goal->position()) * STEERING_PULL);
}

void setupSimulation(int planetId, double firstHeading, double lastHeading) {
  if (self->simActive) {
    self->buffer.push_back({planetId, firstHeading, lastHeading});
    return;
  }
  if (!hasTarget(planetId)) return;
  self->simPlanetId = planetId;
  self->simActive = true;
  self->simState = Trial::None;
  // Kept squared so that each step can compare distances without a square root.
  self->simTargetSizeSqr = targetPlanet().radius * targetPlanet().radius;
  // Counted by rounding: with fractional bounds, a running sum can just overshoot the last one.
  const int steps = static_cast<int>(std::round((lastHeading - firstHeading) / HEADING_STEP));
  // Both ends are included: from -30 to 30 there are 6 steps and 7 headings.
  for (int step = 0; step <= steps; ++step) {
    self->simAngles.push_back(firstHeading + step * HEADING_STEP);
  }
}

bool isSimActive() { return self->simActive; }

// The states are tested in this order so that a hit on the last heading is recorded before the
// empty list can count as failure.
void runSimulation() {
  if (!self->simActive) return;
  if (self->simState == Trial::Running) {
    advanceTrial();
  } else if (self->simState == Trial::Hit) {
    recordPath();
    prepareNextSimulation();
  } else if (self->simAngles.empty()) {
    clearTheWay();
    prepareNextSimulation();
  } else {
    startTrial();
  }
}

void endSimulation() {
  self->simActive = false;
  self->simPlanetId = 0;
  self->buffer.clear();
  self->simAngles.clear();
  self->simPath.clear();
}

void planetDestroyed(int planetId) {
  // Erased before the ids shift: when planet 5 goes, its own requests are dropped and those for 6
  // become 5. The other way round, the shifted ones would be dropped.
  std::erase_if(self->buffer, [&](const auto& request) { return request.planet_id == planetId; });
  for (SearchState::Request& request : self->buffer) {
    if (request.planet_id > planetId) --request.planet_id;
  }
  // Read before the id is lowered, or a search that starts from the following planet would seem to
  // have lost its start.
  const bool lostItsStart = self->simPlanetId == planetId;
  if (self->simPlanetId > planetId) --self->simPlanetId;
  if (self->simActive && (lostItsStart || !hasTarget(self->simPlanetId))) prepareNextSimulation();
}

void prepareSimulationForSave() { simSaveTable = *self; }

void restoreSimFromSave() {
  *self = std::exchange(simSaveTable, {});
  if (!self->simActive || !hasTarget(self->simPlanetId)) return endSimulation();
  // A trial that came back without its points has nothing to lay stars along.
  const std::size_t pointsNeeded = self->simState == Trial::Hit ? 2 : 1;
  // The search goes on with the next heading, as the one of this trial has already left simAngles.
  if (self->simPath.size() < pointsNeeded) self->simState = Trial::None;
}

}  // namespace simClass
