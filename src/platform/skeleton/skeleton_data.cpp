/*
 * Loads a skeleton description and answers lookups by name. The has... methods answer false for an
 * unknown name, while the ones that return an entry or an index throw an AssetError naming the
 * file. The references they return point into the rig held here, so they last no longer than this
 * object.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/base/asset_error.h"
#include "platform/skeleton/skeleton.h"

namespace {

std::size_t require(std::optional<std::size_t> index, const rig::Rig& rig, std::string_view kind,
                    std::string_view name) {
  if (!index) throw AssetError(rig.file, fmt::format(R"(no {} is called "{}")", kind, name));
  return *index;
}

}  // namespace

SkeletonData::SkeletonData(std::string_view file, double scale)
    : rig_(rig::read(file, json::loadAsset(file), scale)) {}

bool SkeletonData::hasSkin(std::string_view skin) const {
  return rig::indexOf(rig_.skins, skin).has_value();
}

bool SkeletonData::hasAttachment(std::string_view slot, std::string_view attachment) const {
  const auto index = rig::indexOf(rig_.slots, slot);
  // An unknown slot gives false as well, so callers need not check it first.
  return index && rig_.slots[*index].attachments.contains(attachment);
}

std::vector<std::string> SkeletonData::pictureNames() const {
  std::set<std::string> names;
  for (const rig::Slot& slot : rig_.slots) {
    for (const auto& [attachment, box] : slot.attachments) {
      // Attachments with a leading "*" give one name per skin, others the same name each time; the
      // set drops the repeats and sorts the rest.
      for (const rig::Skin& skin : rig_.skins) names.insert(skin.pictureOf(attachment));
    }
  }
  return {names.begin(), names.end()};
}

const rig::Skin& SkeletonData::skin(std::string_view name) const {
  return rig_.skins[require(rig::indexOf(rig_.skins, name), rig_, "skin", name)];
}

const rig::Animation& SkeletonData::animation(std::string_view name) const {
  return rig_.animations[require(rig::indexOf(rig_.animations, name), rig_, "animation", name)];
}

std::size_t SkeletonData::slotIndex(std::string_view name) const {
  return require(rig::indexOf(rig_.slots, name), rig_, "slot", name);
}
