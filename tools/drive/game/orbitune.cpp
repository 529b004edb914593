/*
 * Hands the driver the game's identity and start function, with two commands. `state` returns a
 * JSON picture of the screen size, the save record, the parameters and some flags; `autoplay` lets
 * a pilot play and returns the frames it took. The pilot lives inside the command and is made at
 * the first call with valid arguments.
 */
#include "drive/game/orbitune.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "drive/game/autopilot.h"
#include "gameplay/game.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "state/game_values.h"
#include "state/record_json.h"

namespace drive {
namespace {

constexpr double LARGEST_ERROR_MS = 10000;

Json state() {
  return {{"content", {display::contentWidth(), display::contentHeight()}},
          {"record", app::buildSaveRecord()},
          {"gameParams", toJson(gameParams)},
          {"flags",
           {{"startupFinished", game::isStartupFinished()},
            {"gameActive", game::isGameActive()},
            {"menuActive", menu::isMenuActive()},
            {"is_confirm_shown", is_confirm_shown},
            {"is_parental_shown", is_parental_shown}}}};
}

// One pilot serves call after call, so that many short calls play like one long one.
Command autoplay() {
  return [pilot = std::shared_ptr<Autopilot>()](Driver& driver, Arguments& arguments) mutable {
    const int frames = arguments.count("N");
    const double errorMs = arguments.isAtEnd() ? 0 : arguments.number("ERROR_MS");
    arguments.expectEnd();
    if (errorMs < 0 || errorMs > LARGEST_ERROR_MS) {
      throw CommandError(fmt::format("ERROR_MS must lie between 0 and {}", LARGEST_ERROR_MS));
    }
    // Another error calls for a new pilot, which has no plan yet and starts its random draws again
    // from the default seed. The pilot keeps a reference to the driver, which has to outlive it.
    if (!pilot || pilot->options().errorMs != errorMs) {
      pilot = std::make_shared<Autopilot>(driver, Autopilot::Options{.errorMs = errorMs});
    }
    return Json{{"frames", pilot->play(frames)}};
  };
}

}  // namespace

DrivenGame orbitune() {
  return {.application = {.packageIdentifier = app::packageIdentifier, .start = app::start},
          .commands = {{"state", query(state)}, {"autoplay", autoplay()}}};
}

}  // namespace drive
