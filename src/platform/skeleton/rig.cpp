/*
 * Turns a JSON description into a Rig, swapping names for indices and refusing those that do not
 * resolve. Bones come first, then slots, skins and animations, because each stage looks names up
 * in the lists filled before it. The readers throw plain runtime errors, `within` puts the entry's
 * name in front as they pass, and `read` turns the outcome into an AssetError with the file's
 * name. Lengths are scaled while reading, so nothing later needs to know the scale.
 */
#include "platform/skeleton/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/asset_error.h"

namespace rig {
namespace {

// Runs one step of the reading; a failure inside it is reported under the entry's name.
template <class Step>
void within(std::string_view entry, Step step) try {
  step();
} catch (const std::exception& error) {
  // Nested steps stack their names: a bad key inside a bone's track reads "walk: left arm: the key
  // at 0.5 is out of order".
  throw std::runtime_error(fmt::format("{}: {}", entry, error.what()));
}

template <class Named>
std::size_t require(const std::vector<Named>& list, std::string_view name) {
  if (const auto index = indexOf(list, name)) return *index;
  throw std::runtime_error(fmt::format(R"("{}" is unknown)", name));
}

void requireAttachment(const Slot& slot, std::string_view attachment) {
  // The empty name passes because it means that the slot shows nothing.
  if (attachment.empty() || slot.attachments.contains(attachment)) return;
  throw std::runtime_error(fmt::format(R"("{}" is not an attachment of the slot)", attachment));
}

// An object that may be left out.
const Json& optionalObject(const Json& entry, std::string_view key) {
  // Static, because the caller gets a reference that must outlive this call.
  static const Json none = Json::object();
  const Json* member = json::member(entry, key);
  return member ? *member : none;
}

Point readPoint(const Json& numbers, std::size_t first) {
  return {numbers.at(first), numbers.at(first + 1)};
}

Boxes readBoxes(const Json& entries, double scale) {
  Boxes boxes;
  for (const auto& [attachment, box] : entries.items()) {
    const Point corner = readPoint(box, 0) * scale;
    // The file gives a corner and a size, but Bounds takes two corners. With scale 0.5, [10, 20,
    // 30, 40] becomes 5, 10, 20, 30.
    const Point opposite = corner + readPoint(box, 2) * scale;
    boxes[attachment] = {corner.x, corner.y, opposite.x, opposite.y};
  }
  return boxes;
}

Bone readBone(const Json& entry, const Rig& rig, double scale) {
  Bone bone;
  // rig.bones holds only the bones read so far, so a bone that names itself or a later one fails
  // as unknown. This keeps parents ahead of children, which boneFrames relies on, and rules out
  // cycles.
  if (const auto parent = json::text(entry, "parent")) bone.parent = require(rig.bones, *parent);
  if (entry.contains("at")) bone.position = readPoint(entry["at"], 0) * scale;
  bone.rotation = entry.value("rotation", 0.0);
  bone.isMirrored = entry.value("mirrored", false);
  return bone;
}

Slot readSlot(const Json& entry, const Rig& rig, double scale) {
  Slot slot;
  slot.bone = require(rig.bones, entry.at("bone").get<std::string>());
  slot.setupAttachment = entry.value("shows", "");
  slot.attachments = readBoxes(entry.at("attachments"), scale);
  // Must come after the boxes are read, since it looks the name up among them.
  requireAttachment(slot, slot.setupAttachment);
  return slot;
}

Skin readSkin(const Json& entry, const Rig& rig, double scale) {
  Skin skin;
  skin.boxes = readBoxes(optionalObject(entry, "boxes"), scale);
  for (const auto& box : skin.boxes) {
    const auto showsIt = [&](const Slot& slot) { return slot.attachments.contains(box.first); };
    // A box for an attachment that no slot has could not be used, so a misspelt name is reported
    // here.
    if (std::ranges::none_of(rig.slots, showsIt)) {
      throw std::runtime_error(fmt::format(R"(no slot shows "{}")", box.first));
    }
  }
  return skin;
}

// Appends the entries one by one, since each may refer to those before it.
template <class Named, class Reader>
void readList(std::vector<Named>& list, const Json& entries, Reader readEntry) {
  for (const Json& entry : entries) {
    // Read outside `within`, which needs the name for its message.
    const std::string name = entry.at("name");
    within(name, [&] {
      if (indexOf(list, name)) throw std::runtime_error("is listed twice");
      // The entry joins the list only once it is read, so while the reader runs the list holds
      // just the earlier entries.
      list.push_back(readEntry(entry));
      list.back().name = name;
    });
  }
}

Easing readCurve(const Json& key, std::size_t place) {
  struct Curve {
    std::string_view name;
    Easing easing;
  };
  static const std::vector<Curve> curves{{"smooth", easing::inOutQuad},
                                         {"linear", easing::linear},
                                         {"in", easing::inQuad},
                                         {"out", easing::outQuad}};
  // A key that leaves its curve out eases smoothly, although a Key built without one is linear.
  const std::string name = place < key.size() ? key[place].get<std::string>() : "smooth";
  return curves[require(curves, name)].easing;
}

// A key is its time, then its value, then perhaps a curve.
template <class Value>
Timeline<Value> readTimeline(const Json& keys) {
  Timeline<Value> timeline;
  for (const Json& key : keys) {
    const double time = key.at(0);
    // Equal times are refused too: valueAt divides by the gap between neighbouring keys, and the
    // search needs them sorted.
    if (!timeline.empty() && time <= timeline.back().time) {
      throw std::runtime_error(fmt::format("the key at {} is out of order", time));
    }
    if constexpr (std::is_same_v<Value, Point>) {
      // A point fills places 1 and 2, which moves the curve to place 3: [0.5, 10, 20, "in"].
      // Single values have theirs at place 2.
      timeline.push_back({time, readPoint(key, 1), readCurve(key, 3)});
    } else {
      timeline.push_back({time, key.at(1).get<Value>(), readCurve(key, 2)});
    }
  }
  return timeline;
}

void readBoneTrack(BoneTrack& track, const Json& entry, double scale) {
  for (const auto& [property, keys] : entry.items()) {
    if (property == "move") {
      track.move = readTimeline<Point>(keys);
      // Only moves are lengths. Angles and scale factors do not change with the size of the
      // figure.
      for (Key<Point>& key : track.move) key.value = key.value * scale;
    } else if (property == "rotate") {
      track.rotate = readTimeline<double>(keys);
    } else if (property == "scale") {
      track.scale = readTimeline<Point>(keys);
    } else {
      throw std::runtime_error(fmt::format(R"(a bone cannot "{}")", property));
    }
  }
}

// "left arm, right arm" names two bones.
std::vector<std::string> splitNames(std::string_view names) {
  constexpr std::string_view SEPARATOR = ", ";
  std::vector<std::string> list;
  // Each round cuts one name and its separator off the front. Text without a separator skips the
  // loop and is returned whole, as the only name.
  for (std::size_t end = 0; (end = names.find(SEPARATOR)) != std::string_view::npos;) {
    list.emplace_back(names.substr(0, end));
    names.remove_prefix(end + SEPARATOR.size());
  }
  list.emplace_back(names);
  return list;
}

Animation readAnimation(const std::string& name, const Json& entry, const Rig& rig, double scale) {
  Animation animation{name, entry.at("duration"), {}, {}};
  // Sized to the rig before any track is read, so that a bone's index also finds its track. Bones
  // that the animation leaves out keep empty timelines, which valueAt reads as the setup pose.
  animation.bones.resize(rig.bones.size());
  animation.slots.resize(rig.slots.size());
  for (const auto& track : optionalObject(entry, "bones").items()) {
    for (const std::string& bone : splitNames(track.key())) {
      BoneTrack& target = animation.bones[require(rig.bones, bone)];
      // The same keys are read afresh for each bone named, so each gets its own copy. If a bone
      // turns up under two entries, a property given in both keeps the one read last.
      within(bone, [&] { readBoneTrack(target, track.value(), scale); });
    }
  }
  for (const auto& track : optionalObject(entry, "slots").items()) {
    const std::size_t slot = require(rig.slots, track.key());
    within(track.key(), [&] {
      animation.slots[slot] = readTimeline<std::string>(track.value());
      // Checked against this slot's own boxes, because boxOf later looks the name up there without
      // a fallback. An empty name is a valid key and blanks the slot.
      for (const auto& key : animation.slots[slot]) requireAttachment(rig.slots[slot], key.value);
    });
  }
  return animation;
}

}  // namespace

std::string Skin::pictureOf(std::string_view attachment) const {
  // In a skin called "red", "*-hat" becomes "red-hat", while "hat" stays "hat" in any skin.
  if (!attachment.starts_with('*')) return std::string(attachment);
  return std::string(name).append(attachment.substr(1));
}

Rig read(std::string_view file, const Json& description, double scale) try {
  Rig rig;
  rig.file = file;
  // The lambda holds the rig by reference, so readBone sees the list grow as it is being filled.
  readList(rig.bones, description.at("bones"),
           [&](const Json& entry) { return readBone(entry, rig, scale); });
  readList(rig.slots, description.at("slots"),
           [&](const Json& entry) { return readSlot(entry, rig, scale); });
  readList(rig.skins, description.at("skins"),
           [&](const Json& entry) { return readSkin(entry, rig, scale); });
  // A new Skeleton starts out in the first skin, so there must be one.
  if (rig.skins.empty()) throw std::runtime_error("there is no skin");
  for (const auto& entry : description.at("animations").items()) {
    within(entry.key(), [&] {
      rig.animations.push_back(readAnimation(entry.key(), entry.value(), rig, scale));
    });
  }
  return rig;
} catch (const std::exception& error) {
  throw AssetError(file, error.what());
}

}  // namespace rig
