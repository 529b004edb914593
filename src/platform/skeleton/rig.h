// A skeleton description as plain data, with every name resolved to an index. The file format is
// explained at the top of assets/data/spineboy/spineboy.json.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/motion/easing.h"
#include "platform/storage/json.h"

namespace rig {

struct Bone {
  std::string name;
  std::optional<std::size_t> parent;  // Always an earlier bone.
  Point position;
  double rotation = 0;
  bool isMirrored = false;
};

// The box that each attachment fills on its bone.
using Boxes = std::map<std::string, Bounds, std::less<>>;

// A place for one picture in the drawing order.
struct Slot {
  std::string name;
  std::size_t bone = 0;
  std::string setupAttachment;  // Empty for none.
  Boxes attachments;
};

struct Skin {
  std::string name;
  Boxes boxes;  // Where they differ from the slots' own.

  // An attachment names its picture, with the skin's name in place of a leading "*".
  std::string pictureOf(std::string_view attachment) const;
};

template <class Value>
struct Key {
  double time = 0;
  Value value{};
  Easing towardsNext = easing::linear;
};

// Keys in rising order of time.
template <class Value>
using Timeline = std::vector<Key<Value>>;

struct BoneTrack {
  Timeline<Point> move;
  Timeline<double> rotate;
  Timeline<Point> scale;
};

struct Animation {
  std::string name;
  double duration = 0;
  std::vector<BoneTrack> bones;              // One for each bone.
  std::vector<Timeline<std::string>> slots;  // One for each slot.
};

struct Rig {
  std::string file;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  // Back to front.
  std::vector<Skin> skins;  // At least one.
  std::vector<Animation> animations;
};

// Multiplies every length by `scale`. Throws an `AssetError` that names the file and the entry.
Rig read(std::string_view file, const Json& description, double scale);

// Looks up a bone, slot, skin or animation.
template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace rig
