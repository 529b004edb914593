#include "drive/game/orbitune.h"

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "gameplay/game.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "state/game_values.h"
#include "state/record_json.h"

namespace drive {
namespace {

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

}  // namespace

DrivenGame orbitune() {
  return {.application = {.packageIdentifier = app::packageIdentifier, .start = app::start},
          .commands = {{"state", query(state)}}};
}

}  // namespace drive
