#include "monkey/coherence.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "drive/screen_reader.h"
#include "gameplay/game.h"
#include "platform/host/launch.h"
#include "screens/menu.h"
#include "screens/options/options.h"
#include "screens/panels/infinity_panel.h"
#include "screens/panels/level_panel.h"
#include "shop/megastore.h"
#include "world/scene.h"

namespace monkey {
namespace {

using enum MenuStatus;

constexpr int LONGEST_ANIMATION_FRAMES = 100;
// A result is counted up, and a sector's gift admired, before anything can be pressed.
constexpr int LONGEST_LOCK_FRAMES = 900;

// The screens on which the controls whose names begin so belong.
struct Home {
  std::string_view control;
  std::initializer_list<MenuStatus> screens;
};

const Home HOMES[] = {
    {"level.", {MapMenu, OptionsMenu}},
    {"play", {MainMenu, MapMenu, OptionsMenu}},
    {"connect", {MainMenu, MapMenu, OptionsMenu}},
    {"options", {MainMenu, MapMenu, OptionsMenu, Playing, IngameMenu, IngameDead}},
    {"settings", {OptionsMenu, IngameMenu}},
    {"contact", {OptionsMenu, IngameMenu}},
    {"resume", {IngameMenu, Tutorial}},
    {"retry", {IngameMenu, DeadMenu}},
    {"next", {DeadMenu}},
    {"share.", {DeadMenu}},
    {"reborn", {IngameDead}},
    {"quick.", {Playing, IngameMenu, IngameDead}},
    {"tab.", {MenuFullStore, IngameFullStore}},
};

// The controls in sight. One that is covered by a shade still counts.
class Sight {
 public:
  std::ptrdiff_t count(std::string_view name) const {
    return std::ranges::count_if(controls_, [name](const drive::ScreenItem& control) {
      return control.label.starts_with(name);
    });
  }
  bool has(std::string_view name) const { return count(name) > 0; }

 private:
  std::vector<drive::ScreenItem> controls_ = drive::readScreen().controls;
};

bool showsPanel() { return G_comLevelInfo->isVisible() || G_comInfinityInfo->isVisible(); }

bool awaitsAnswer(const Sight& sight) {
  return in_app_purchase_popup::isShown() || is_parental_shown || sight.has("native.");
}

struct Oddity {
  const char* complaint;
  bool (*isSeen)(const Sight&);
  int patience = LONGEST_ANIMATION_FRAMES;
};

constexpr Oddity ODDITIES[] = {
    {"two questions are asked at once", [](const Sight& s) { return s.count("no") > 1; }},
    {"the gate stands beside a question",
     [](const Sight& s) { return is_parental_shown && s.has("ok"); }},
    {"two screens offer to play", [](const Sight& s) { return s.count("play") > 1; }},
    {"two screens offer to resume", [](const Sight& s) { return s.count("resume") > 1; }},
    {"two stores are open", [](const Sight& s) { return s.count("tab.1") > 1; }},
    {"both panels are up",
     [](const Sight&) { return G_comLevelInfo->isVisible() && G_comInfinityInfo->isVisible(); }},
    {"a panel lies over the map", [](const Sight& s) { return showsPanel() && s.has("level."); }},
    {"a panel was left behind",
     [](const Sight&) {
       return showsPanel() && !isInMenu(MapMenu) && !isInMenu(IngameMenu) && !isInMenu(DeadMenu);
     }},
    {"the fan has lost its button",
     [](const Sight& s) { return s.has("settings") && !s.has("options"); }},
    {"an alert is thought to be up",
     [](const Sight& s) {
       return is_confirm_shown && !s.has("no") && !s.has("ok") && !s.has("close");
     }},
    {"a question was left over the run",
     [](const Sight& s) { return isPlaying() && (s.has("no") || s.has("ok")); }},
    {"the run cannot be paused",
     [](const Sight& s) { return isPlaying() && game::isGameActive() && !s.has("options"); }},
    {"the run is played in the dark",
     [](const Sight&) { return isPlaying() && game::isGameActive() && worldGroup->alpha < 1; }},
    {"the run shows through a menu",
     [](const Sight&) { return (isInMenu(MainMenu) || isInMenu(MapMenu)) && hudGroup->alpha > 0; }},
    {"the menus stay locked",
     [](const Sight& s) { return !menu::isMenuActive() && !awaitsAnswer(s); }, LONGEST_LOCK_FRAMES},
};

// Each complaint names the screen, so that a change of screen starts its wait afresh.
std::map<std::string, int> presentOddities() {
  const Sight sight;
  const MenuStatus screen = isPlaying() ? Playing : *gameValues.menuStatus;
  const std::string_view name = isPlaying() ? "play" : toText(screen);
  std::map<std::string, int> patiences;
  for (const Home& home : HOMES) {
    if (sight.has(home.control) && std::ranges::count(home.screens, screen) == 0) {
      patiences[fmt::format("{}: '{}' was left behind", name, home.control)] =
          LONGEST_ANIMATION_FRAMES;
    }
  }
  for (const Oddity& oddity : ODDITIES) {
    if (oddity.isSeen(sight)) {
      patiences[fmt::format("{}: {}", name, oddity.complaint)] = oddity.patience;
    }
  }
  return patiences;
}

}  // namespace

std::optional<std::string> Coherence::check() {
  if (hasRunAdvancedBehindMenu()) return "the run went on behind a menu";

  const std::map<std::string, int> oddities = presentOddities();
  std::erase_if(oddSinceFrame_, [&](const auto& entry) { return !oddities.contains(entry.first); });
  for (const auto& [complaint, patience] : oddities) {
    const std::int64_t since = oddSinceFrame_.emplace(complaint, host::frameNumber()).first->second;
    if (host::frameNumber() - since > patience) return complaint;
  }
  return std::nullopt;
}

// The frame loop of play drives the one time, and the run clock the other. The clock is read from
// the lifetime's play time, since a skip sets the run's own to the goal of a timed objective.
bool Coherence::hasRunAdvancedBehindMenu() {
  // The character drops onto its planet while a card is on its way.
  const bool mayAdvance = isPlaying() || (isInMenu(Tutorial) && !menu::isMenuActive());
  const auto menuBefore = std::exchange(menu_, mayAdvance ? std::nullopt : gameValues.menuStatus);
  const double before =
      std::exchange(runTime_, gameValues.approximateTimer + gameValues.globalPlaytime);
  return menu_ && menu_ == menuBefore && runTime_ > before;
}

}  // namespace monkey
