/*
 * Plays sheet sequences by turning elapsed time into a frame number, so slow or fast steps cannot
 * make the frames drift. `play` enters a sprite in the shared roster and `pause` takes it out,
 * with `isPlaying_` recording which holds. `advanceAll` then moves each sprite in the roster by
 * one step, and a finished sequence pauses itself before its listener is called.
 */
#include <algorithm>
#include <cstdint>

#include "platform/base/asset_error.h"
#include "platform/base/roster.h"
#include "platform/display/shapes.h"
#include "platform/host/host.h"
#include "platform/motion/schedule.h"

namespace {

// A sequence with no time of its own still takes some, so that it can be divided into frames.
constexpr double MIN_SEQUENCE_TIME = 1;
constexpr double DEFAULT_SEQUENCE_TIME = 1000;

constinit ModuleState<Roster<Sprite>> playing;

}  // namespace

Sprite::Sprite(const Ref<ImageSheet>& sheet, std::string_view sequence)
    : Shape(0, 0), sheet_(sheet) {
  setSequence(sequence);
}

// Takes the sprite off the roster, which would otherwise still refer to it.
Sprite::~Sprite() { pause(); }

void Sprite::setSequence(std::string_view name) {
  const SpriteSequence* found = sheet_->findSequence(name);
  // Checked before anything changes, so a failed call leaves the old sequence showing. Empty
  // sequences are refused because the frame count is used as a divisor.
  if (!found || found->frames.empty()) {
    throw AssetError(sheet_->file(), "there is no sequence \"" + std::string(name) + '"');
  }
  pause();
  sequence_ = found;
  setFrame(1);
}

const std::string& Sprite::sequence() const { return sequence_->name; }
int Sprite::numFrames() const { return static_cast<int>(sequence_->frames.size()); }
int Sprite::frame() const { return frame_; }

void Sprite::setFrame(int frame) {
  showSequenceFrame(std::clamp(frame, 1, numFrames()));
  // Moves the clock to the frame's start, so that `play` goes on from there: frame 3 of 4 in 1000
  // milliseconds sets 500.
  elapsed_ = (frame_ - 1) * frameDuration();
  hasEnded_ = false;
}

void Sprite::play() {
  if (isPlaying_ || isRemoved()) return;
  if (hasEnded_) setFrame(1);
  isPlaying_ = true;
  playing->add(this);
}

void Sprite::pause() {
  if (std::exchange(isPlaying_, false)) playing->remove(this);
}

void Sprite::setEndListener(std::function<void(Sprite&)> listener) {
  if (!isRemoved()) endListener_ = std::move(listener);
}

void Sprite::advanceAll() {
  playing->forEach([](Sprite& sprite) { sprite.advancePlayback(); });
}

void Sprite::leaveDisplay() {
  Shape::leaveDisplay();
  pause();
  endListener_ = nullptr;
}

double Sprite::frameDuration() const {
  return std::max(sequence_->time.value_or(DEFAULT_SEQUENCE_TIME), MIN_SEQUENCE_TIME) / numFrames();
}

void Sprite::showSequenceFrame(int frame) {
  frame_ = frame;
  showSheetFrame(*sheet_, sequence_->frames[static_cast<std::size_t>(frame) - 1]);
}

// A bounce shows its two end frames once per pass, and a finite one comes to rest on the first.
void Sprite::advancePlayback() {
  elapsed_ += host::STEP_MILLISECONDS * std::max(timeScale, 0.0);

  const int count = numFrames();
  // A bounce of one frame would have a pass of length 0, and the remainder below would divide by
  // it.
  const bool bounces = sequence_->loopDirection == SpriteSequence::Direction::Bounce && count > 1;
  const std::int64_t framesPerPass = bounces ? 2 * (count - 1) : count;
  // Counted from 0. Four frames played once end on 3, the fourth frame; as a bounce they end on 6,
  // which wraps round to the first.
  const std::int64_t lastShown = framesPerPass * sequence_->loopCount - (bounces ? 0 : 1);

  // The tolerance keeps a sum that rounding left just short of a frame's start from showing the
  // previous frame.
  auto shown = static_cast<std::int64_t>((elapsed_ + CLOCK_TOLERANCE) / frameDuration());
  hasEnded_ = sequence_->loopCount != SpriteSequence::FOREVER && shown > lastShown;
  if (hasEnded_) shown = lastShown;

  const std::int64_t inPass = shown % framesPerPass;
  // The way back counts down: with four frames and a pass of 6, step 4 shows frame 3 and step 5
  // shows frame 2.
  const int next = 1 + static_cast<int>(inPass < count ? inPass : framesPerPass - inPass);
  if (next != frame_) showSequenceFrame(next);
  if (!hasEnded_) return;

  // Paused first, so that a listener calling `play` starts the sequence again instead of being
  // undone afterwards.
  pause();
  const Ref<Sprite> keepAlive = this;
  // Called through a copy, since the listener may replace or clear `endListener_` while it runs.
  if (const auto listener = endListener_) listener(*this);
}
