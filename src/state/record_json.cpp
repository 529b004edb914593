/*
 * Gives colours, paths and the camera their own JSON forms, and builds the JSON of the tuning
 * together with its default tables. Colours and paths pass through plain arrays of numbers, so the
 * general codec checks their types and lengths before anything reaches the target. The camera is
 * read by one of two routes, chosen by what its world group holds.
 */
#include "state/record_json.h"

#include "state/record_codec.h"

namespace record {
namespace {

using Channels = std::array<double, 3>;
using Pair = std::array<double, 2>;

// A layer that is not stored gives the origin, and a missing coordinate counts as 0.
Point referencePoint(const Json& stored, std::string_view group) {
  const Json* layer = json::member(stored, group);
  if (!layer) return {};
  return {json::number(*layer, "xReference").value_or(0),
          json::number(*layer, "yReference").value_or(0)};
}

// In the older layout the world's group was the camera itself, and each layer was moved by its
// reference point.
bool readOlderCamera(const Json& stored, const Json& world, SavedCamera& camera) {
  // A reference point of (100, 50) puts the group at (-100, -50).
  camera.worldGroup = referencePoint(stored, "worldGroup") * -1;
  camera.star_bg = referencePoint(stored, "star_bg") * -1;
  camera.star_bg2 = referencePoint(stored, "star_bg2");  // This layer is mirrored.
  // Both reads use the same object and pick their own keys: scales and rotation for the first, x
  // and y for the second.
  return read(world, camera.megaHackGroup) && read(world, camera.megaHackOriginGroup);
}

}  // namespace

template <>
Json write(const Color& value) {
  return write(Channels{value.r, value.g, value.b});
}

template <>
bool read(const Json& stored, Color& value) {
  // The array cannot be resized, so `readList` refuses a list that does not hold exactly three
  // entries.
  Channels channels{};
  if (!read(stored, channels)) return false;
  // Out-of-range channels are bent rather than refused: [2, 0.5, -1] becomes (1, 0.5, 0).
  for (double& channel : channels) channel = std::clamp(channel, 0.0, 1.0);
  value = {channels[0], channels[1], channels[2]};
  return true;
}

template <>
Json write(const std::vector<Point>& value) {
  Json pairs = Json::array();
  for (const Point& point : value) pairs.push_back(write(Pair{point.x, point.y}));
  return pairs;
}

template <>
bool read(const Json& stored, std::vector<Point>& value) {
  // Read aside first, so that one bad pair leaves the old path whole instead of half replaced.
  std::vector<Pair> pairs;
  if (!read(stored, pairs)) return false;
  value.clear();
  for (const auto& [x, y] : pairs) value.push_back({x, y});
  return true;
}

bool readCamera(const Json& stored, SavedCamera& camera) {
  const Json* world = json::member(stored, "worldGroup");
  if (world && json::member(*world, "xReference")) return readOlderCamera(stored, *world, camera);
  return read(stored, camera);
}

}  // namespace record

namespace {

Json toJson(const ModeDefaults& defaults) {
  Json object = record::write(defaults);
  // The text stands in for a number here, and is set after the record is written so that it
  // replaces whatever the codec stored.
  if (!defaults.timerAdd) object["timerAdd"] = "level";
  return object;
}

// The factors are keyed by their level, and `param` names the catalogue field that holds it.
Json toJson(const UpgradeDefaults& upgrade) {
  Json object{
      {"default", upgrade.fullValue}, {"productKey", upgrade.productKey}, {"param", "upgrade"}};
  for (std::size_t level = 0; level < upgrade.factors.size(); ++level) {
    object[std::to_string(level)] = upgrade.factors[level];
  }
  return object;
}

}  // namespace

Json toJson(const GameParams& params) {
  Json object = record::write(params);
  object["storyDefaults"] = toJson(storyDefaults);
  object["infinityDefaults"] = toJson(infinityDefaults);
  for (const UpgradeDefaults& upgrade : upgradeDefaults) {
    object["upgradeDefaults"][upgrade.name] = toJson(upgrade);
  }
  return object;
}
