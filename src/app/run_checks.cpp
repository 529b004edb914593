// Tells a run that play has left behind from one that it cannot have. The frame loop and the camera
// follow the planets' links without looking, so they rely on everything that is checked here.
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/save_checks.h"
#include "state/game_objectives.h"
#include "world/level_definitions.h"

namespace app {
namespace {

// All far beyond anything seen in play.
constexpr double WORLD_EXTENT = 1e7;
constexpr double TOP_SPEED = 1e4;
constexpr double MIN_RADIUS = 1;
constexpr double MAX_RADIUS = 1000;
constexpr double MIN_SPIN = 0.01;
constexpr double MIN_ZOOM = 0.01;
constexpr double MAX_ZOOM = 10;
constexpr std::size_t MAX_BONUSES = 1000;
constexpr double FULL_TURN = 360;

bool isBetween(double value, double low, double high) { return value >= low && value <= high; }
bool isWithin(double limit, auto... values) { return ((std::abs(values) <= limit) && ...); }
bool areInWorld(auto... points) { return (isWithin(WORLD_EXTENT, points.x, points.y) && ...); }

int planetCount() { return static_cast<int>(planetSaveTable.size()); }
bool isPlanetId(int id) { return id >= 1 && id <= planetCount(); }
const SavedPlanet& planetAt(int id) { return planetSaveTable[static_cast<std::size_t>(id) - 1]; }

// --- Planets ---

bool isPossiblePath(const JumpPath& path) {
  return isWithin(WORLD_EXTENT, path.startX, path.startY, path.x, path.y);
}

// On a planet that stood still the player could not aim.
bool isPossibleSpin(double speed) { return isBetween(std::abs(speed), MIN_SPIN, FULL_TURN); }

bool isPossiblePlanet(const SavedPlanet& planet) {
  const bool isBlackHole = planet.behaviour == Behaviour::BlackHole;
  const bool isHazard = isBlackHole || planet.behaviour == Behaviour::Sun;
  return isHazard == planet.gravSide.has_value() &&
         (isBlackHole || planet.skin != PlanetSkin::BlackHole) &&
         isBetween(planet.radius, MIN_RADIUS, MAX_RADIUS) &&
         isWithin(WORLD_EXTENT, planet.x, planet.y, planet.originalX, planet.originalY,
                  planet.amplitudeX, planet.amplitudeY) &&
         isPossibleSpin(planet.rot_speed) &&
         (planet.behaviour != Behaviour::Unbalanced || isPossibleSpin(planet.originalRotSpeed)) &&
         isBetween(planet.distance_next.value_or(0), 0, WORLD_EXTENT) &&
         isPossiblePath(planet.pathJump.value_or(JumpPath{}));
}

// The planets come in steps of rising state. A step is one target, perhaps with something in the
// middle of the way to it, which comes first and shares its state.
bool isMiddle(int id) { return isPlanetId(id + 1) && planetAt(id).state == planetAt(id + 1).state; }

// Every planet but the last leads to the nearest target.
bool isLinked(int id) {
  const SavedPlanet& planet = planetAt(id);
  if (isMiddle(id)) return !isMiddle(id + 1) && planet.planet_id_next == id + 1;
  if (planet.gravSide) return false;
  if (id == planetCount()) return planet.state >= PlanetState::NextToShow;
  return planetAt(id + 1).state == shifted(planet.state, 1) &&
         planet.planet_id_next == (isMiddle(id + 1) ? id + 2 : id + 1);
}

bool isChainWhole() {
  for (int id = 1; id <= planetCount(); ++id) {
    if (!isPossiblePlanet(planetAt(id)) || !isLinked(id)) return false;
  }
  return true;
}

// The character must never catch up with the last planet. A first landing on a target makes the
// next jump add a step to the chain.
bool hasWayAhead(int current) {
  const SavedPlanet& planet = planetAt(current);
  const auto ahead = planetSaveTable.begin() + current;
  return current < planetCount() && planet.planet_id_next < planetCount() &&
         std::none_of(ahead, planetSaveTable.end(), std::mem_fn(&SavedPlanet::visited)) &&
         (!gameValues.partGenerated || planetSaveTable.back().state == PlanetState::Generated);
}

// --- The character ---

bool canStartFrom(int id) {
  const SavedPlanet& planet = planetAt(id);
  if (planet.gravSide) return false;
  if (planet.state == PlanetState::Current) return true;
  // The home planet before the first landing, or a middle planet. No black hole lies beyond either,
  // and there would be nothing to step back to.
  return planet.state == PlanetState::Target && planet.planet_id_next == id + 1 &&
         player_values.collisionStart != Motion::Swallowed;
}

bool isPossiblePlayer() {
  const SavedPlayer& saved = player_values;
  const bool isOnGround = saved.collisionStart >= Motion::TouchedDown;
  const int current = isOnGround ? saved.isOnPlanet : saved.wasOnPlanet;
  return (isOnGround || saved.isOnPlanet == 0) && isPlanetId(current) && canStartFrom(current) &&
         hasWayAhead(current) &&
         (saved.collisionStart != Motion::Steered || isPlanetId(gameValues.savingPlanet)) &&
         areInWorld(saved) && isWithin(TOP_SPEED, saved.speedX, saved.speedY);
}

// --- Bonuses, the search and the level ---

bool isPossibleBonus(const SavedBonus& bonus) {
  return isPlanetId(bonus.planet_id) && areInWorld(bonus) && isWithin(TOP_SPEED, bonus.speed);
}

bool isPossibleRequest(const SearchState::Request& request) {
  return isPlanetId(request.planet_id) && isWithin(FULL_TURN, request.a2 - request.a1);
}

bool isPossibleSearch(const SearchState& search) {
  if (!search.simActive) return true;  // The rest of it is thrown away.
  return isPlanetId(search.simPlanetId) && areInWorld(search) &&
         isWithin(TOP_SPEED, search.speedX, search.speedY) &&
         std::ranges::all_of(search.simPath, [](Point point) { return areInWorld(point); }) &&
         std::ranges::all_of(search.buffer, isPossibleRequest);
}

bool isPlayableLevel() {
  const bool isEndOfStory = gameValues.levelSelected == levelParams.levels.size();
  return !isEndOfStory && std::ranges::none_of(gameObjectives, [](const Objective& objective) {
    return objective.isActive() && objective.kind != levelParams.selected().objective;
  });
}

}  // namespace

bool isUsable(const SavedBackground& background) {
  const auto& [near, far, near1, near2, near3, near4, far1, far2, far3, far4] = background;
  return areInWorld(near, far, near1, near2, near3, near4, far1, far2, far3, far4);
}

bool isUsable(const SavedCamera& camera) {
  return isBetween(camera.megaHackGroup.xScale, MIN_ZOOM, MAX_ZOOM) &&
         isBetween(camera.megaHackGroup.yScale, MIN_ZOOM, MAX_ZOOM) &&
         areInWorld(camera.megaHackOriginGroup, camera.worldGroup, camera.star_bg, camera.star_bg2);
}

bool isSavedRunPossible() {
  return (!isStoryMode() || isPlayableLevel()) && isChainWhole() && isPossiblePlayer() &&
         bonusSaveTable.size() <= MAX_BONUSES &&
         std::ranges::all_of(bonusSaveTable, isPossibleBonus) && isPossibleSearch(simSaveTable);
}

}  // namespace app
