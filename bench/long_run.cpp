/*
 * Finds a long endless run and repeats it step by step. `recording` tries seeds from 1 upwards
 * until `record` returns a run with enough hops, and keeps that one for the whole program. Each
 * `step` then sends the tap noted for its index, or lets one frame pass, and compares the hops
 * with the recorded ones.
 */
#include "long_run.h"

#include <stdexcept>

#include "core/ui/modal.h"
#include "drive/game/autopilot.h"
#include "platform/display/screen.h"
#include "state/game_values.h"

namespace {

constexpr std::uint64_t SEEDS_TO_TRY = 20;
constexpr int MOST_STEPS = 60 * 60 * host::FRAMES_PER_SECOND;

}  // namespace

LongRun::LongRun() { story_.enterEndlessRun(); }

// Must not be called more than `stepCount()` times, as `hopsAt` does not check its index.
void LongRun::step() {
  if (const auto tap = recording_.taps.find(next_); tap != recording_.taps.end()) {
    story_.driver().tap(tap->second);
  } else {
    story_.driver().frames(1);
  }
  if (gameValues.hops != hopsAt(next_++)) throw std::runtime_error("the run did not repeat");
}

const LongRun::Recording& LongRun::recording() {
  static const Recording ONCE = [] {
    for (std::uint64_t seed = 1; seed <= SEEDS_TO_TRY; ++seed) {
      if (std::optional<Recording> run = record(seed)) return std::move(*run);
    }
    throw std::runtime_error("the autopilot never lasted long enough");
  }();
  return ONCE;
}

std::optional<LongRun::Recording> LongRun::record(std::uint64_t seed) {
  Recording run{.seed = seed};
  Story story(seed);
  story.enterEndlessRun();

  // A pane over the screen that notes every touch and takes none.
  display::overlay()
      ->insert(support::newScreenRect(BLACK))
      ->setTouchListener([&run](const TouchEvent& touch) {
        if (touch.phase == TouchEvent::Phase::Began) {
          // The number of finished steps is the index of the one under way: a touch after three
          // steps gets key 3, and `step` replays it when `next_` is 3.
          run.taps[run.hopsByStep.size()] = touch.position();
        }
        return false;
      });

  const std::int64_t start = host::frameNumber();
  const auto isLongEnough = [&] {
    if (host::frameNumber() > start) run.hopsByStep.push_back(gameValues.hops);
    return gameValues.hops >= HOPS;
  };
  if (!drive::Autopilot(story.driver()).playUntil(isLongEnough, MOST_STEPS)) return std::nullopt;
  return run;
}
