/*
 * Samples keyed animations into a pose, then turns the pose into one frame per bone. Each call of
 * blendTowards moves the pose part of the way from where the last call left it, so calls layer in
 * order and a weight of 1 covers bone values set before. boneFrames only reads the pose, and adds
 * its departures to the setup values in the rig.
 */
#include "platform/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace rig {
namespace {

constexpr double FULL_TURN = 360;

template <class Value>
Value between(Value from, Value to, double share) {
  return from + (to - from) * share;
}

template <class Value>
auto firstKeyAfter(const Timeline<Value>& keys, double time) {
  // A key exactly at `time` counts as passed, so the key before the result is the one in force.
  return std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
}

// The first and the last key hold before and after their times.
template <class Value>
Value valueAt(const Timeline<Value>& keys, double time, Value unkeyed) {
  if (keys.empty()) return unkeyed;
  const auto next = firstKeyAfter(keys, time);
  if (next == keys.begin()) return next->value;
  const Key<Value>& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // Here last.time <= time < next->time, so the divisor is above zero. Keys at 1 and 3 give a
  // share of 0.25 at 1.5.
  const double share = (time - last.time) / (next->time - last.time);
  return between(last.value, next->value, last.towardsNext(share));
}

const std::string* attachmentAt(const Timeline<std::string>& keys, double time) {
  const auto next = firstKeyAfter(keys, time);
  // Null before the first key leaves the slot to what the figure wears.
  return next == keys.begin() ? nullptr : &std::prev(next)->value;
}

void blend(BonePose& bone, const BoneTrack& track, double time, double weight) {
  const BonePose setup;
  bone.move = between(bone.move, valueAt(track.move, time, setup.move), weight);
  bone.scale = between(bone.scale, valueAt(track.scale, time, setup.scale), weight);
  // The short way round, or fading out of a finished somersault would unwind it.
  const double turn = valueAt(track.rotate, time, setup.rotation) - bone.rotation;
  // From 350 towards 0 the turn is -350, whose remainder is 10; at weight 0.5 the bone reaches
  // 355, not 175.
  bone.rotation += std::remainder(turn, FULL_TURN) * weight;
}

Frame childFrame(Frame parent, const Bone& bone, const BonePose& pose) {
  // Flipping the parent's axis, on a copy, mirrors this bone's position as well as its direction,
  // and so its children too.
  if (bone.isMirrored) parent.xAxis = -parent.xAxis;
  const double angle = toRadians(bone.rotation + pose.rotation);
  const Point along{std::cos(angle), std::sin(angle)};
  return {parent.point(bone.position + pose.move), parent.direction(along) * pose.scale.x,
          parent.direction({-along.y, along.x}) * pose.scale.y};
}

}  // namespace

void Pose::blendTowards(const Animation& animation, double time, double weight) {
  for (std::size_t i = 0; i < bones.size(); ++i) blend(bones[i], animation.bones[i], time, weight);
  // Pictures cannot be blended: they change half-way.
  if (weight < 0.5) return;
  for (std::size_t i = 0; i < attachments.size(); ++i) {
    attachments[i] = attachmentAt(animation.slots[i], time);
  }
}

std::vector<Frame> boneFrames(const Rig& rig, const Pose& pose) {
  std::vector<Frame> frames(rig.bones.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Bone& bone = rig.bones[i];
    // A parent has a smaller index than its child, so its frame is already filled in.
    frames[i] = childFrame(bone.parent ? frames[*bone.parent] : Frame{}, bone, pose.bones[i]);
  }
  return frames;
}

}  // namespace rig
