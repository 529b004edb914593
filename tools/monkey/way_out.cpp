#include "monkey/way_out.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/screen_reader.h"
#include "gameplay/game.h"
#include "monkey/antics.h"
#include "platform/display/display.h"
#include "screens/options/options.h"
#include "world/player.h"

namespace monkey {
namespace {

constexpr int MOST_TRIES = 200;
constexpr int LOGGED_TRIES = 8;
constexpr int FRAMES_PER_TRY = 25;
constexpr double LONGEST_DRAG = 150;
constexpr Point BESIDE_THE_FAN{5, 380};

// Controls that close something or lead on. Some may lie under a shade, so each is given a turn.
constexpr std::string_view WAYS_ON[] = {"native.1",    "no",     "ok",   "cancel", "close", "key.7",
                                        "key.confirm", "resume", "play", "next",   "retry"};

const Node* findAnywhere(const Node& node, const std::string& name) {
  if (node.controlName == name) return &node;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Ref<Node>& child : group->children()) {
      if (const Node* found = findAnywhere(*child, name)) return found;
    }
  }
  return nullptr;
}

// The map may have been dragged anywhere; level 1 is always open.
void headForFirstLevel(Session& session) {
  const Node* level = findAnywhere(*display::stage(), "level.1");
  if (!level) session.fail("the map has no first level");
  const Point centre = display::contentCentre();
  const Point way = centre - level->contentBounds().centre();
  const Point pull{std::clamp(way.x, -LONGEST_DRAG, LONGEST_DRAG),
                   std::clamp(way.y, -LONGEST_DRAG, LONGEST_DRAG)};
  if (pull == way) {
    session.run("press level.1");
  } else {
    drag(session, centre - pull, centre + pull);
  }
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
  } else if (isInMenu(MenuStatus::MapMenu)) {
    headForFirstLevel(session);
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

// A run that takes taps behind a panel or a dialog is not one that can be played.
void checkScreenIsClear(Session& session) {
  session.wait(FRAMES_PER_TRY);
  if (!isPlaying()) return;
  for (const std::string_view name : WAYS_ON) {
    if (drive::findControl(name)) session.fail(fmt::format("'{}' was left over the run", name));
  }
}

}  // namespace

void findWayToJump(Session& session) {
  liftFingers(session);
  for (int tries = 0; tries < MOST_TRIES; ++tries) {
    session.isLogPaused = tries > LOGGED_TRIES;
    if (takesAJump(session)) {
      session.isLogPaused = false;
      return checkScreenIsClear(session);
    }
    tryAWayOn(session);
    session.wait(FRAMES_PER_TRY);
  }
  session.fail("the player is stuck");
}

}  // namespace monkey
