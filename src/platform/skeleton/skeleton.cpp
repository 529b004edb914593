/*
 * Keeps a figure's images in step with its pose. Setters only change the skin, the pose or what a
 * slot wears; nothing on screen moves until updateWorldTransform works out the bone frames, swaps
 * the images whose attachment or skin changed, and places them. An attachment set by an animation
 * takes precedence over the worn one.
 */
#include "platform/skeleton/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/base/asset_error.h"

namespace {

Bounds boxOf(const std::string& attachment, const rig::Slot& slot, const rig::Skin& skin) {
  return (skin.boxes.contains(attachment) ? skin.boxes : slot.attachments).at(attachment);
}

// A node cannot shear, so a turned limb of a squashed figure keeps its direction, its length and
// its area, and stays a rectangle. A bone scaled to nothing hides its picture.
void place(Image& image, const Bounds& box, const rig::Frame& bone) {
  const double area = bone.xAxis.x * bone.yAxis.y - bone.xAxis.y * bone.yAxis.x;
  // The area is also the divisor's guard: when it is not zero, neither is the length below.
  image.isVisible = area != 0;
  if (!image.isVisible) return;
  const double length = std::hypot(bone.xAxis.x, bone.xAxis.y);
  image.setPosition(bone.point(box.centre()));
  image.rotation = toDegrees(std::atan2(bone.xAxis.y, bone.xAxis.x));
  image.xScale = length * box.width() / image.width();
  // Axes (2, 0) and (0, 3) have area 6 and length 2, so the height grows by 3. A mirrored bone has
  // a negative area, which flips the image.
  image.yScale = area / length * box.height() / image.height();
}

}  // namespace

Skeleton::Skeleton(Ref<SkeletonData> data, ImageFactory createImage)
    : data_(std::move(data)),
      createImage_(std::move(createImage)),
      skin_(&data_->rig().skins.front()),
      pose_(data_->rig()),
      slots_(data_->rig().slots.size()) {
  setToSetupPose();
}

void Skeleton::setSkin(std::string_view skin) { skin_ = &data_->skin(skin); }

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
  // An empty name skips this check, but an unknown slot still throws in slotIndex below.
  if (!attachment.empty() && !data_->hasAttachment(slot, attachment)) {
    throw AssetError(data_->rig().file,
                     fmt::format(R"(the slot "{}" cannot show "{}")", slot, attachment));
  }
  slots_[data_->slotIndex(slot)].worn = attachment;
}

std::string Skeleton::attachment(std::string_view slot) const {
  return skin_->pictureOf(attachmentIn(data_->slotIndex(slot)));
}

void Skeleton::setBonesToSetupPose() { std::ranges::fill(pose_.bones, rig::BonePose{}); }

void Skeleton::setToSetupPose() {
  // A fresh pose also drops the attachments that animations had set, so the worn ones show again.
  pose_ = rig::Pose(data_->rig());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].worn = data_->rig().slots[i].setupAttachment;
  }
}

void Skeleton::updateWorldTransform() {
  const std::vector<rig::Frame> bones = rig::boneFrames(data_->rig(), pose_);
  bool isOrderDisturbed = false;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    isOrderDisturbed |= refreshImage(i);
    const SlotState& slot = slots_[i];
    if (!slot.image) continue;
    // Once one slot has a new image, it and those after it are inserted again in slot order. If
    // slot 1 of 4 changes, 1, 2 and 3 are inserted anew and 0 stays.
    if (isOrderDisturbed) insert(slot.image);
    place(*slot.image, slot.box, bones[data_->rig().slots[i].bone]);
  }
}

const std::string& Skeleton::attachmentIn(std::size_t slot) const {
  const std::string* animated = pose_.attachments[slot];
  return animated ? *animated : slots_[slot].worn;
}

bool Skeleton::refreshImage(std::size_t slot) {
  SlotState& state = slots_[slot];
  const std::string& attachment = attachmentIn(slot);
  // The skin counts as well, since the same attachment can mean another picture or box in another
  // skin.
  if (state.shown == attachment && state.shownSkin == skin_) return false;

  state.shown = attachment;
  state.shownSkin = skin_;
  if (const Ref<Image> old = std::exchange(state.image, nullptr)) old->removeSelf();
  // Taking an image away leaves the order of the others intact, so this is not reported as a
  // change.
  if (attachment.empty()) return false;
  state.image = createImage_(skin_->pictureOf(attachment));
  state.box = boxOf(attachment, data_->rig().slots[slot], *skin_);
  return true;
}
