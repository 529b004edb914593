/*
 * Runs one seeded session on top of the driver: it derives the device and the profile from the
 * seed, launches the game, and passes input on as driver lines or to the autopilot. Input is noted
 * in the log first and followed by check(), which throws Failure through fail() on the first
 * complaint. A restart replaces the driver but keeps the dice, the log, the step count and the
 * soundness baseline, so what the player holds must survive it.
 */
#include "monkey/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "drive/game/orbitune.h"
#include "drive/screen_reader.h"
#include "gameplay/game.h"
#include "screens/menu.h"
#include "world/level_definitions.h"
#include "world/player.h"

namespace monkey {
namespace {

constexpr std::array<PixelSize, 3> SCREENS{{{640, 1136}, {640, 960}, {768, 1024}}};
constexpr std::int64_t FIRST_EPOCH = 1'700'000'000;
constexpr int LONGEST_START_FRAMES = 600;
constexpr int FRAMES_BETWEEN_CHECKS = 30;
constexpr int MOST_GRANTED_DIAMONDS = 20'000;
constexpr std::size_t LOG_LINES = 60;

std::string describeScreen() {
  return fmt::format(
      "{}{}{}", isPlaying() ? "play" : toText(gameValues.menuStatus.value_or(MenuStatus::Playing)),
      menu::isMenuActive() ? "" : ", locked", is_confirm_shown ? ", alert" : "");
}

// A pick in the developer's grid replaces the profile. The grid may be scrolled anywhere.
bool isLevelPickerOpen() {
  return std::ranges::any_of(drive::readScreen().controls, [](const drive::ScreenItem& control) {
    return control.label.starts_with("pick.");
  });
}

bool hasBlackHoles(const Level& level) {
  return level.gravitron_pct > 0 &&
         std::ranges::count(level.grav_kind, Behaviour::BlackHole, &PlanetKind::behaviour) > 0;
}

// What is rare in the campaign gets its share of the profiles.
constexpr std::array<bool (*)(const Level&), 3> FRONTIERS{
    hasBlackHoles, [](const Level& level) { return level.tutorial.has_value(); },
    [](const Level&) { return true; }};

}  // namespace

// Eight seeds in a row cover both platforms and both editions, new and advanced. Every fourth
// eight play the debug version, with the simulator in the place of Android.
Session::Session(std::uint64_t seed, const std::string& dataDir, Places& places)
    : dice_(seed),
      options_{.platform = seed % 2 == 0 ? host::Platform::Android : host::Platform::Ios,
               .isPaid = seed / 2 % 2 == 0,
               .size = SCREENS[seed % SCREENS.size()],
               .dataDir = dataDir,
               .seed = seed,
               .startEpoch = FIRST_EPOCH},
      places_(places) {
  // Take seed 26: 26 / 8 is 3, so it plays the debug version, and being even it moves from Android
  // to the simulator. 26 / 4 is 6, also even, so its profile stays new.
  options_.isDebug = seed / 8 % 4 == 3;
  if (options_.isDebug && seed % 2 == 0) options_.platform = host::Platform::Simulator;
  launch();
  if (seed / 4 % 2 == 1) grantProgress();
  // Comes after the grant, so that later checks compare with the granted profile. Nothing before
  // this line may call check(), which reads soundness_.
  soundness_.emplace();
}

void Session::launch() {
  driver_.emplace(options_, drive::orbitune());
  // The old record holds frame numbers of the launch before, which mean nothing to this one.
  coherence_ = {};
  for (int frame = 0; !game::isStartupFinished(); ++frame) {
    if (frame == LONGEST_START_FRAMES) fail("the start-up never finished");
    driver_->frames(1);
  }
}

void Session::grantProgress() {
  const auto isWanted = pick(FRONTIERS);
  std::vector<int> frontiers;
  for (int level = 2; level <= levelParams.levels.size(); ++level) {
    if (isWanted(levelParams.levels[level])) frontiers.push_back(level);
  }
  game::resetProfile(pick(frontiers));
  gameValues.diamonds = roll(0, MOST_GRANTED_DIAMONDS);
  restart();
}

void Session::restart() {
  note("restart");
  driver_->engine().quit();
  stepsOfEarlierLaunches_ = steps();
  options_.startEpoch = host::epochSeconds() + 1;
  options_.seed = dice_();
  driver_.reset();
  launch();
}

void Session::run(const std::string& line) {
  note(line);
  // Asked before the line runs, as the grid may be gone afterwards. A new profile may hold less
  // than the old one, so the baseline is then taken anew.
  const bool mayStartOver = options_.isDebug && isLevelPickerOpen();
  driver_->execute(line);
  if (mayStartOver) soundness_.emplace();
  host::takeOutputs();
  if (driver_->engine().hasQuit()) restart();
  check();
}

void Session::autoplay(drive::Autopilot::Options pilot, int frames) {
  note(fmt::format("autoplay {} {}, aim {}", frames, pilot.errorMs, static_cast<int>(pilot.aim)));
  // The stop condition doubles as a watch: whenever it is asked on a frame number divisible by 30
  // it checks the game, so a fault in a long play is caught near its cause.
  const auto isSwallowed = [this] {
    if (host::frameNumber() % FRAMES_BETWEEN_CHECKS == 0) check();
    return player->collisionStart == Motion::Swallowed;
  };
  drive::Autopilot(*driver_, pilot).playUntil(isSwallowed, frames);
  check();
}

void Session::check() {
  places_.look();
  if (const std::optional<std::string> complaint = soundness_->check()) fail(*complaint);
  if (const std::optional<std::string> complaint = coherence_.check()) fail(*complaint);
}

void Session::wait(int frames) {
  if (frames > 0) run(fmt::format("frames {}", frames));
}

// The search for a way out may take hundreds of tries, which would push the cause out of the log.
void Session::note(const std::string& line) {
  if (isLogPaused) return;
  // Noted before the line is carried out, so a failing line stands last in the log, beside the
  // screen that it met.
  log_.push_back(fmt::format("{:>7}  {:<32} {}", steps(), describeScreen(), line));
  if (log_.size() > LOG_LINES) log_.pop_front();
}

void Session::fail(const std::string& what) {
  std::string controls;
  for (const drive::ScreenItem& control : drive::readScreen().controls)
    controls += " " + control.label;
  throw Failure(fmt::format("{}\n{}\nscreen: {}\ncontrols:{}", what, fmt::join(log_, "\n"),
                            describeScreen(), controls));
}

int Session::roll(int low, int high) {
  // A plain remainder gives the same roll with any standard library, which a standard distribution
  // does not promise. For 1 to 100, a draw of 250 gives 1 + 50. high must not be below low, so
  // pick() needs a list that is not empty.
  return low + static_cast<int>(dice_() % static_cast<std::uint64_t>(high - low + 1));
}

std::int64_t Session::steps() const { return stepsOfEarlierLaunches_ + host::frameNumber(); }

}  // namespace monkey
