// orbitune-monkey: plays the game at random, and checks that it never crashes, never loses what the
// player has earned, never mixes two screens up, and never leaves the player stuck. Each seed is
// one session and repeats exactly.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "monkey/antics.h"
#include "monkey/way_out.h"

namespace {

constexpr std::int64_t STEPS_PER_SESSION = 25'000;
constexpr int MOST_ANTICS_IN_A_ROW = 80;

void play(monkey::Session& session) {
  while (session.steps() < STEPS_PER_SESSION) {
    for (int left = session.roll(1, MOST_ANTICS_IN_A_ROW); left > 0; --left)
      monkey::playAntic(session);
    monkey::findWayToJump(session);
  }
}

// False when the game failed.
bool playSeed(std::uint64_t seed, std::int64_t& steps, monkey::Places& places) {
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / fmt::format("orbitune-monkey-{}", getpid());
  bool isSound = true;
  std::optional<monkey::Session> session;
  try {
    play(session.emplace(seed, dataDir, places));
  } catch (const monkey::Failure& failure) {
    fmt::print("FAILED: {}\n", failure.what());
    isSound = false;
  }
  steps += session ? session->steps() : STEPS_PER_SESSION;
  session.reset();
  std::filesystem::remove_all(dataDir);
  return isSound;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t firstSeed = 0;
  std::int64_t wantedSteps = STEPS_PER_SESSION;
  CLI::App flags("Plays Orbitune at random and checks that it stays sound.", "orbitune-monkey");
  flags.add_option("--seed", firstSeed, "The first session's seed; the next ones count on");
  flags.add_option("--steps", wantedSteps, "Plays sessions until so many steps have been taken");
  CLI11_PARSE(flags, argc, argv);

  std::int64_t steps = 0;
  int failures = 0;
  monkey::Places places;
  for (std::uint64_t seed = firstSeed; steps < wantedSteps; ++seed) {
    // Said first, so that a crash shows whose it is.
    fmt::print("seed {}\n", seed);
    std::fflush(stdout);
    if (!playSeed(seed, steps, places)) ++failures;
  }
  places.print();
  fmt::print("{} steps; sessions that failed: {}\n", steps, failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
