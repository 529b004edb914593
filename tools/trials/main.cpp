// orbitune-trials: lets the autopilot play one story level again and again, in the free edition and
// with no upgrades, and prints a line for each run. `scripts/campaign-report` sums the lines up.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "drive/game/autopilot.h"
#include "drive/game/menu_route.h"
#include "drive/game/orbitune.h"
#include "gameplay/game.h"
#include "gameplay/rules.h"
#include "platform/host/random.h"
#include "world/level_definitions.h"

namespace {

constexpr std::int64_t START_EPOCH = 1'700'000'000;
// Keeps the seed ranges of the levels apart while run numbers stay below this: level 3, run 7
// gives 300007, and level 4 starts at 400000.
constexpr std::uint64_t SEEDS_PER_LEVEL = 100'000;

struct Trials {
  int level = 1;
  double errorMs = 0;
  int runs = 20;
  int firstSeed = 1;
};

void finishStartup(drive::Driver& driver) {
  while (!game::isStartupFinished()) driver.frames(1);
}

// Writes the starting profile in a session of its own, which quits before `main` opens a second
// driver on the same options. The level can only be checked after startup, against the loaded
// definitions: with 31 records, 30 is accepted and 31 throws.
void saveProfileAt(int level, const host::LaunchOptions& options) {
  drive::Driver driver(options, drive::orbitune());
  finishStartup(driver);
  if (level >= levelParams.levels.size()) throw std::runtime_error("there is no such level");
  game::resetProfile(level);
  driver.engine().quit();
}

// What a player has who took one star in each level before, and no diamond on the way.
double leastDiamondsAt(int level) {
  // Level 1 gets the default alone; level 4 adds three times the first star's diamonds.
  return gameParams.diamondsDefaultFree + (level - 1) * gameParams.starDiamonds.front();
}

void playRun(drive::Driver& driver, const Trials& trials, int number) {
  const std::uint64_t seed = static_cast<std::uint64_t>(trials.level) * SEEDS_PER_LEVEL +
                             static_cast<std::uint64_t>(number);
  // Seeded before the level is entered, so that whatever entering it draws from `rng` also follows
  // from the run's number.
  rng::seed(seed);
  // Set anew for each run, so that diamonds gained or spent in one don't carry over into the next.
  gameValues.diamonds = leastDiamondsAt(trials.level);
  if (!drive::enterLevel(driver, trials.level)) throw std::runtime_error("the level did not start");

  const Level& level = levelParams.selected();
  const Objective& objective = gameObjectives[level.objective];
  // The inverted seed gives the autopilot a different number from the game's, yet one that is just
  // as repeatable.
  drive::Autopilot(driver, {.errorMs = trials.errorMs, .seed = ~seed}).play();
  if (!drive::reachResults(driver)) throw std::runtime_error("the run did not end");

  // Counts the thresholds reached, which are printed as 0 below if the objective was not met,
  // however high the score.
  const auto stars = std::ranges::count_if(
      level.star_scores, [](double needed) { return gameValues.score >= needed; });
  fmt::print("{} {} {} {} {} {} {:.0f} {} {} {}\n", trials.level, level.sector_index,
             objective.name(), trials.errorMs, number, objective.isMet() ? stars : 0,
             gameValues.playtime, gameValues.score, gameValues.hops, toText(gameValues.deathCause));
  static_cast<void>(std::fflush(stdout));  // Whole lines, for trials that share a pipe.
}

}  // namespace

// An exception from any run lands in the handler below and ends the whole series; the lines
// already flushed remain.
int main(int argc, char** argv) try {
  Trials trials;
  host::LaunchOptions options{.isPaid = false, .seed = 1, .startEpoch = START_EPOCH};
  CLI::App flags(
      "Plays a level by autopilot. Each line: level, sector, objective, error, seed, stars (0: not "
      "passed), seconds, score, hops, cause of death.");
  flags.add_option("level", trials.level)->required()->check(CLI::PositiveNumber);
  flags.add_option("--error", trials.errorMs, "The deviation of the taps' timing, in ms")
      ->check(CLI::Range(0, 1000));
  flags.add_option("--runs", trials.runs, "One for each seed");
  flags.add_option("--first-seed", trials.firstSeed);
  flags.add_option("--data-dir", options.dataDir, "An empty folder for the saves")->required();
  CLI11_PARSE(flags, argc, argv);

  saveProfileAt(trials.level, options);
  drive::Driver driver(options, drive::orbitune());
  finishStartup(driver);
  // The defaults play seeds 1 to 20, so `--first-seed 21` continues that series without repeating
  // a run.
  for (int run = 0; run < trials.runs; ++run) playRun(driver, trials, trials.firstSeed + run);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  static_cast<void>(std::fprintf(stderr, "orbitune-trials: %s\n", error.what()));
  return EXIT_FAILURE;
}
