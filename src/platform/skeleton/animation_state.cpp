#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton.h"

namespace {

// Steps of 1/60 s do not add up exactly; a start that is due must not slip by a frame for that.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

AnimationStateData::AnimationStateData(Ref<SkeletonData> data, double defaultMix)
    : data_(std::move(data)), defaultMix_(defaultMix) {}

void AnimationStateData::setMix(std::string_view from, std::string_view to, double seconds) {
  mixes_[{&data_->animation(from), &data_->animation(to)}] = seconds;
}

double AnimationStateData::mix(const rig::Animation& from, const rig::Animation& to) const {
  const auto found = mixes_.find({&from, &to});
  return found == mixes_.end() ? defaultMix_ : found->second;
}

double AnimationState::Playing::timeInAnimation() const {
  const double duration = animation->duration;
  return loops && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
}

AnimationState::AnimationState(Ref<AnimationStateData> data) : data_(std::move(data)) {}

void AnimationState::setAnimation(std::string_view name, bool loop) {
  start(data_->skeletonData().animation(name), loop, 0);
  queue_.clear();
}

void AnimationState::addAnimation(std::string_view name, bool loop, double delay) {
  if (playing_.empty()) return setAnimation(name, loop);
  queue_.push_back({&data_->skeletonData().animation(name), loop, delay});
}

std::string_view AnimationState::currentAnimation() const {
  return playing_.empty() ? std::string_view() : playing_.back().animation->name;
}

void AnimationState::update(double seconds) {
  for (Playing& playing : playing_) playing.time += seconds;
  while (!queue_.empty()) {
    const Queued next = queue_.front();
    const double overdue = playing_.back().time - startTimeOf(next);
    if (overdue < -TIME_TOLERANCE) break;
    // One that was queued after its time had passed still starts from its beginning.
    start(*next.animation, next.loops, std::clamp(overdue, 0.0, seconds));
    queue_.pop_front();
  }
  // An animation that has faded in hides all before it.
  for (std::size_t i = playing_.size(); i-- > 1;) {
    if (playing_[i].weight() < 1) continue;
    playing_.erase(playing_.begin(), playing_.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
}

void AnimationState::apply(Skeleton& skeleton) {
  for (const Playing& playing : playing_) {
    skeleton.pose_.blendTowards(*playing.animation, playing.timeInAnimation(), playing.weight());
  }
}

void AnimationState::start(const rig::Animation& animation, bool loops, double time) {
  const double fadeInTime =
      playing_.empty() ? 0 : data_->mix(*playing_.back().animation, animation);
  playing_.push_back({&animation, loops, time, fadeInTime});
}

// Counted from the start of the current animation.
double AnimationState::startTimeOf(const Queued& next) const {
  if (next.delay > 0) return next.delay;
  const rig::Animation& current = *playing_.back().animation;
  return std::max(current.duration - data_->mix(current, *next.animation), 0.0);
}
