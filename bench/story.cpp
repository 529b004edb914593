/*
 * Brings the game to the scenes that the benchmarks measure, by pressing controls by name and
 * letting frames run in between. The constructor sets up the profile and the detail level before
 * it presses play, and the other methods go on from the screen that this leaves. A step that
 * cannot be carried out mostly throws, so that a benchmark does not go on to measure the wrong
 * scene.
 */
#include "story.h"

#include <stdexcept>

#include "drive/game/menu_route.h"
#include "drive/game/orbitune.h"
#include "gameplay/game.h"
#include "screens/map/level_map.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace {

constexpr std::int64_t START_EPOCH = 1'700'000'000;
constexpr int FRAMES_TO_SETTLE = 300;
constexpr double FULL_PINCH = -3;

}  // namespace

Story::Story(std::uint64_t seed, std::optional<int> level)
    : driver_({.dataDir = folder_.path(), .seed = seed, .startEpoch = START_EPOCH},
              drive::orbitune()) {
  driver_.frames(FRAMES_TO_SETTLE);
  game::resetProfile(level.value_or(levelParams.levels.size()));
  optionValues.gfxDetails = GfxDetails::High;
  game::changeGfxDetails();
  press("play");
  driver_.frames(FRAMES_TO_SETTLE);
}

void Story::enterNewestLevel() {
  if (!drive::enterLevel(driver_, gameValues.level)) throw std::runtime_error("no level started");
}

void Story::enterEndlessRun() {
  press("infinity");
  driver_.frames(FRAMES_TO_SETTLE);
  press("play");
}

void Story::retry() {
  if (!drive::reachResults(driver_)) throw std::runtime_error("the results never came");
  driver_.frames(FRAMES_TO_SETTLE);
  // Goes to the driver directly, as `press` would throw when no such question is on the screen.
  driver_.press("native.1");  // The game may ask for a rating.
  driver_.frames(FRAMES_TO_SETTLE);
  press("retry");
}

void Story::zoomMapOut() {
  const MapLayout layout = loadMapLayout();
  // Half the layout's width and height give the middle of the map.
  G_comMap->centreOn({layout.mapWidth / 2, layout.mapHeight / 2});
  G_comMap->deltaZ = FULL_PINCH;
  driver_.frames(FRAMES_TO_SETTLE);
}

void Story::press(std::string_view name) {
  if (!driver_.press(name)) throw std::runtime_error("no control named " + std::string(name));
}
