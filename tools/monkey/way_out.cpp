#include "monkey/way_out.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "drive/screen_reader.h"
#include "gameplay/game.h"
#include "monkey/antics.h"
#include "platform/display/display.h"
#include "screens/options/options.h"
#include "world/level_definitions.h"
#include "world/player.h"

namespace monkey {
namespace {

constexpr int MOST_TRIES = 200;
constexpr int LOGGED_TRIES = 8;
constexpr int FRAMES_PER_TRY = 25;
constexpr double LONGEST_DRAG = 150;
constexpr int DRAG_PLAY = 60;
constexpr Point BESIDE_THE_FAN{5, 380};

// Controls that close something or lead on. Some may lie under a shade, so each is given a turn.
constexpr std::string_view WAYS_ON[] = {"native.1", "no",          "ok",     "cancel", "close",
                                        "key.7",    "key.confirm", "resume", "play",   "next",
                                        "retry",    "reborn",      "pick.1"};

const Node* findAnywhere(const Node& node, const std::string& name) {
  if (node.controlName == name) return &node;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Ref<Node>& child : group->children()) {
      if (const Node* found = findAnywhere(*child, name)) return found;
    }
  }
  return nullptr;
}

// The map may have been dragged anywhere.
void headForFrontier(Session& session) {
  const Node* editor = findAnywhere(*display::stage(), "editor.handles");
  if (editor && editor->isVisible) session.run("press editor.lock");

  // At the end of the story the frontier is the hidden last record, and the level before it plays.
  const int lastPlayable = static_cast<int>(levelParams.levels.size()) - 1;
  const std::string frontier = fmt::format("level.{}", std::min(gameValues.level, lastPlayable));
  const Node* planet = findAnywhere(*display::stage(), frontier);
  if (!planet) session.fail("the map has no " + frontier);
  const Point centre = display::contentCentre();
  const Point way = centre - planet->contentBounds().centre();
  const Point pull{std::clamp(way.x, -LONGEST_DRAG, LONGEST_DRAG),
                   std::clamp(way.y, -LONGEST_DRAG, LONGEST_DRAG)};
  // A drag that stays on the planets presses them and moves nothing, so each takes another line.
  const Point middle = centre + Point{static_cast<double>(session.roll(-DRAG_PLAY, DRAG_PLAY)), 0};
  drag(session, middle - pull / 2, middle + pull / 2);
  session.wait(FRAMES_PER_TRY);
  session.run("press " + session.pick(std::array<std::string, 3>{frontier, frontier, "infinity"}));
}

void tryAWayOn(Session& session) {
  std::vector<std::string_view> ways;
  for (const std::string_view name : WAYS_ON) {
    if (drive::findControl(name)) ways.push_back(name);
  }
  if (!ways.empty() && session.roll(0, 3) > 0) {
    session.run(fmt::format("press {}", session.pick(ways)));
  } else if (G_optionsClass->isExpanded()) {
    session.run(fmt::format("tap {} {}", BESIDE_THE_FAN.x, BESIDE_THE_FAN.y));
  } else if (session.roll(0, 3) == 0) {
    // What covers the whole screen without a named control, such as the debug version's log.
    const Point centre = display::contentCentre();
    session.run(fmt::format("tap {} {}", centre.x, centre.y));
  } else if (isInMenu(MenuStatus::MapMenu)) {
    headForFrontier(session);
  }
}

bool takesAJump(Session& session) {
  if (!isPlaying() || !game::isGameActive() || !player->isStanding()) return false;
  const Point centre = display::contentCentre();
  session.run(fmt::format("touch down 1 {} {}", centre.x, centre.y));
  const bool hasJumped = player->isFlying();
  session.run(fmt::format("touch up 1 {} {}", centre.x, centre.y));
  return hasJumped;
}

}  // namespace

void findWayToJump(Session& session) {
  liftFingers(session);
  for (int tries = 0; tries < MOST_TRIES; ++tries) {
    session.isLogPaused = tries > LOGGED_TRIES;
    if (takesAJump(session)) {
      session.isLogPaused = false;
      return;
    }
    tryAWayOn(session);
    session.wait(FRAMES_PER_TRY);
  }
  session.fail("the player is stuck");
}

}  // namespace monkey
