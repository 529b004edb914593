// The arithmetic of posing: from animations to a pose, and from a pose to where each bone lies.
#pragma once

#include "platform/skeleton/rig.h"

namespace rig {

// How a bone departs from its setup pose.
struct BonePose {
  Point move;
  double rotation = 0;
  Point scale{1, 1};
};

struct Pose {
  std::vector<BonePose> bones;
  // What the animation shows in each slot, in place of what the figure wears there. Null for most;
  // the names belong to the rig.
  std::vector<const std::string*> attachments;

  // The setup pose.
  explicit Pose(const Rig& rig) : bones(rig.bones.size()), attachments(rig.slots.size()) {}

  // Moves the pose by `weight`, 0 to 1, towards what the animation shows at `time`.
  void blendTowards(const Animation& animation, double time, double weight);
};

// A bone's own coordinates, as seen from the figure's.
struct Frame {
  Point origin;
  Point xAxis{1, 0};
  Point yAxis{0, 1};

  Point direction(Point local) const { return xAxis * local.x + yAxis * local.y; }
  Point point(Point local) const { return origin + direction(local); }
};

// One frame for each bone.
std::vector<Frame> boneFrames(const Rig& rig, const Pose& pose);

}  // namespace rig
