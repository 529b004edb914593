/*
 * Launches the game for a fuzz target, steps it to its first menu, plays a short scripted tour and
 * checks the state it would save. A caller puts its files in place after constructing the session
 * and before finishStartup, then calls tour. A broken expectation goes through require, which
 * prints the finding and aborts.
 */
#include "fuzz/session.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "drive/game/orbitune.h"
#include "gameplay/game.h"
#include "screens/menu.h"

namespace fuzz {
namespace {

constexpr std::int64_t START_EPOCH = 1'700'000'000;
constexpr int PATIENCE = 600;  // Frames.
constexpr int FRAMES_BETWEEN_COMMANDS = 75;

// In the driver's language. A control that is not there is passed over.
using Tour = std::vector<const char*>;

const std::array<Tour, 5> TOURS_FROM_PAUSE{{
    {"press resume", "autoplay 250"},
    {"press resume", "autoplay 500"},
    {"press resume", "tap 160 300", "press reborn", "press reborn", "press reborn", "frames 100"},
    {"press resume", "tap 160 300", "frames 200", "tap 160 200", "frames 200"},
    {"press wallet", "press tab.2", "press tab.3"},
}};

const std::array<Tour, 4> TOURS_FROM_MAIN_MENU{{
    {"press play", "frames 60"},
    {"press play", "frames 60", "press level.1", "press play", "frames 60", "autoplay 150"},
    {"press play", "frames 60", "press infinity"},
    {"press play", "frames 60", "press wallet", "press tab.2", "press tab.3"},
}};

void require(bool holds, std::string_view fault) {
  if (holds) return;
  fmt::print(stderr, "Finding: {}\n", fault);
  std::abort();
}

// Checks the record before it is encoded, because the JSON library writes a number that is not
// finite as null. The path grows with each level, as in /gameValues/level.
void requireFinite(const Json& value, const std::string& path) {
  if (value.is_number()) require(std::isfinite(value.get<double>()), path + " is not finite");
  if (!value.is_structured()) return;
  for (const auto& entry : value.items()) requireFinite(entry.value(), path + '/' + entry.key());
}

// The folder and the clock are always replaced, but a seed is only filled in when the caller gave
// none.
host::LaunchOptions repeatable(host::LaunchOptions options, const std::string& dataDir) {
  options.dataDir = dataDir;
  options.seed = options.seed.value_or(1);
  options.startEpoch = START_EPOCH;
  return options;
}

}  // namespace

// dataDir_ is declared before driver_, so the folder exists when its path is read here and
// outlasts the driver on destruction.
Session::Session(host::LaunchOptions options)
    : driver_(repeatable(std::move(options), dataDir_.path()), drive::orbitune()) {}

void Session::finishStartup() {
  for (int frame = 0; !game::isStartupFinished() || !menu::isMenuActive(); ++frame) {
    require(frame < PATIENCE, "the first menu never took input");
    driver_.frames(1);
  }
}

void Session::tour(std::string_view input) {
  // A save made during a run leads to the pause menu, with its own tours. A hash of 12 picks index
  // 2 of those five, or index 0 of the four for the main menu.
  const std::size_t choice = std::hash<std::string_view>()(input);
  const Tour& commands = isInMenu(MenuStatus::IngameMenu)
                             ? TOURS_FROM_PAUSE[choice % TOURS_FROM_PAUSE.size()]
                             : TOURS_FROM_MAIN_MENU[choice % TOURS_FROM_MAIN_MENU.size()];
  for (const char* command : commands) {
    // Frames pass before each command, so that the effect of the previous one can play out.
    driver_.frames(FRAMES_BETWEEN_COMMANDS);
    driver_.execute(command);
  }
  driver_.frames(FRAMES_BETWEEN_COMMANDS);
  requireFinite(app::buildSaveRecord(), "");
  require(gameValues.diamonds >= 0, "the wallet is overdrawn");
}

std::string olderLines(const Json& records) {
  std::string lines;
  for (const auto& entry : records.items()) {
    lines += fmt::format("{}={}\n", entry.key(), json::encode(entry.value()));
  }
  return lines;
}

}  // namespace fuzz
