// Figures made of pictures hung on bones, and the animations that move them. Times are seconds.
#pragma once

#include <functional>
#include <string_view>

#include "platform/display/shapes.h"

// A skeleton description: bones, slots, skins and animations. Shared by every figure made from it.
class SkeletonData : public RefCounted {
 public:
  // Reads the asset, multiplying every length by `scale`. Throws `AssetError`.
  SkeletonData(std::string_view file, double scale);
  ~SkeletonData() override;

  bool hasSkin(std::string_view skin) const;
  bool hasAnimation(std::string_view animation) const;
  bool hasAttachment(std::string_view slot, std::string_view attachment) const;
  // The name of every picture that a figure can ask its image factory for.
  std::vector<std::string> pictureNames() const;
};

// How long each change from one animation to another cross-fades.
class AnimationStateData : public RefCounted {
 public:
  AnimationStateData(Ref<SkeletonData> data, double defaultMix);

  void setMix(std::string_view from, std::string_view to, double seconds);
};

// One figure: a display group whose pictures follow the pose of its bones.
class Skeleton : public Group {
 public:
  using ImageFactory = std::function<Ref<Image>(std::string_view pictureName)>;

  Skeleton(Ref<SkeletonData> data, ImageFactory createImage);

  void setSkin(std::string_view skin);
  // An empty name clears the slot.
  void setAttachment(std::string_view slot, std::string_view attachment);
  // The picture that the slot shows, or the empty text.
  std::string attachment(std::string_view slot) const;

  void setBonesToSetupPose();
  void setToSetupPose();

  // Moves the pictures to the present pose.
  void updateWorldTransform();
};

// What one figure is playing, and what it will play next.
class AnimationState : public RefCounted {
 public:
  explicit AnimationState(Ref<AnimationStateData> data);

  // Replaces what plays and what is queued. An animation that does not loop holds its last pose.
  void setAnimation(std::string_view name, bool loop = false);

  // Queues an animation. With no delay it starts as the one before it ends, less their mix time;
  // otherwise that long after the one before it began.
  void addAnimation(std::string_view name, bool loop, double delay = 0);

  std::string_view currentAnimation() const;

  void update(double seconds);
  void apply(Skeleton& skeleton);
};
