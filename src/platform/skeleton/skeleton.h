// Figures made of pictures hung on bones, and the animations that move them. Times are seconds.
// Asking for a skin, slot, attachment or animation that the description lacks is an `AssetError`.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string_view>

#include "platform/display/shapes.h"
#include "platform/skeleton/pose.h"

// A skeleton description: bones, slots, skins and animations. Shared by every figure made from it.
class SkeletonData : public RefCounted {
 public:
  // Reads the asset, multiplying every length by `scale`. Throws `AssetError`.
  SkeletonData(std::string_view file, double scale);
  explicit SkeletonData(rig::Rig rig) : rig_(std::move(rig)) {}

  bool hasSkin(std::string_view skin) const;
  bool hasAttachment(std::string_view slot, std::string_view attachment) const;
  // The name of every picture that a figure can ask its image factory for.
  std::vector<std::string> pictureNames() const;

  const rig::Rig& rig() const { return rig_; }
  const rig::Skin& skin(std::string_view name) const;
  const rig::Animation& animation(std::string_view name) const;
  std::size_t slotIndex(std::string_view name) const;

 private:
  rig::Rig rig_;
};

// How long each change from one animation to another cross-fades.
class AnimationStateData : public RefCounted {
 public:
  AnimationStateData(Ref<SkeletonData> data, double defaultMix);

  void setMix(std::string_view from, std::string_view to, double seconds);
  double mix(const rig::Animation& from, const rig::Animation& to) const;

  const SkeletonData& skeletonData() const { return *data_; }

 private:
  Ref<SkeletonData> data_;
  double defaultMix_;
  std::map<std::pair<const rig::Animation*, const rig::Animation*>, double> mixes_;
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
  // Also puts back what each slot showed at first. The skin stays.
  void setToSetupPose();

  // Moves the pictures to the present pose.
  void updateWorldTransform();

 private:
  friend class AnimationState;

  struct SlotState {
    std::string worn;
    // What `image` was made for.
    std::string shown;
    const rig::Skin* shownSkin = nullptr;
    Bounds box;
    Ref<Image> image;
  };

  const std::string& attachmentIn(std::size_t slot) const;
  // True when the slot got another picture.
  bool refreshImage(std::size_t slot);

  Ref<SkeletonData> data_;
  ImageFactory createImage_;
  const rig::Skin* skin_;
  rig::Pose pose_;
  std::vector<SlotState> slots_;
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

 private:
  struct Playing {
    const rig::Animation* animation;
    bool loops;
    double time;
    double fadeInTime;

    double weight() const { return time < fadeInTime ? time / fadeInTime : 1; }
    double timeInAnimation() const;
  };

  struct Queued {
    const rig::Animation* animation;
    bool loops;
    double delay;
  };

  void start(const rig::Animation& animation, bool loops, double time);
  double startTimeOf(const Queued& next) const;

  Ref<AnimationStateData> data_;
  // The current animation is the last. Each fades in over those before it, so a change in the
  // middle of a cross-fade does not jump.
  std::vector<Playing> playing_;
  std::deque<Queued> queue_;
};
