/*
 * Reads the map's size and points from a JSON asset into map units, and writes an edited layout
 * back as JSON text. In the file, points are fractions of the map's width with y counted from the
 * bottom; in memory, y runs from the top. loadMapLayout also fits the lists to the campaign's
 * levels and sectors, while decodeMapLayout takes them as they come. Bad lengths or points raise
 * an AssetError.
 */
#include "screens/map/map_layout.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "platform/base/asset_error.h"
#include "world/level_definitions.h"

namespace {

constexpr char LAYOUT_FILE[] = "data/map.json";
constexpr double SIZE_UNIT = 1536;

double readLength(const Json& file, std::string_view key) {
  // A missing length becomes 0 and so fails the check below.
  const double length = json::number(file, key).value_or(0);
  if (length <= 0) throw AssetError(LAYOUT_FILE, fmt::format("\"{}\" must be above 0", key));
  return length * SIZE_UNIT;
}

bool isPairOfNumbers(const Json& entry) {
  return entry.is_array() && entry.size() == 2 && entry[0].is_number() && entry[1].is_number();
}

NumberedList<Point> readPoints(const Json& file, std::string_view key, const MapLayout& layout) {
  const Json* list = json::member(file, key);
  if (!list || !list->is_array() || list->empty()) {
    throw AssetError(LAYOUT_FILE, fmt::format("\"{}\" must be a list of points", key));
  }
  NumberedList<Point> points;
  for (const Json& entry : *list) {
    if (!isPairOfNumbers(entry)) {
      throw AssetError(LAYOUT_FILE,
                       fmt::format("entry {} of \"{}\" must be [x, y]", points.size() + 1, key));
    }
    // Both axes scale with the width. On a map 1536 wide and 3072 high, [0.5, 0.25] becomes (768,
    // 2688), and writePoints turns that back.
    points.entries.push_back({entry[0].get<double>() * layout.mapWidth,
                              layout.mapHeight - entry[1].get<double>() * layout.mapWidth});
  }
  return points;
}

std::string writePoints(const NumberedList<Point>& points, const MapLayout& layout) {
  std::vector<std::string> lines;
  for (const Point point : points) {
    lines.push_back(fmt::format("    [{:.4f}, {:.4f}]", point.x / layout.mapWidth,
                                (layout.mapHeight - point.y) / layout.mapWidth));
  }
  return fmt::format("[\n{}\n  ]", fmt::join(lines, ",\n"));
}

// Surplus points are cut off, but too few only cause a warning, so users of the layout must go by
// its own counts.
void fitToCampaign(NumberedList<Point>& points, int wanted, std::string_view what) {
  if (points.size() >= wanted) {
    points.entries.resize(static_cast<std::size_t>(wanted));
    return;
  }
  G_log->warning(fmt::format("NOT ALL {} ARE VISIBLE - only {} (map.json) of {} (levelParams)",
                             what, points.size(), wanted));
}

}  // namespace

MapLayout loadMapLayout() {
  MapLayout layout = decodeMapLayout(json::loadAsset(LAYOUT_FILE));
  fitToCampaign(layout.levels, levelParams.levels.size(), "LEVELS");
  fitToCampaign(layout.sectors, levelParams.sectors.size(), "SECTOR");
  return layout;
}

MapLayout decodeMapLayout(const Json& file) {
  // The lengths come first, since readPoints scales by them.
  MapLayout layout{.mapWidth = readLength(file, "width"), .mapHeight = readLength(file, "height")};
  layout.levels = readPoints(file, "levels", layout);
  layout.sectors = readPoints(file, "sectors", layout);
  return layout;
}

// Works on a copy, so moving the last level onto the last sector's point leaves the live map
// alone. Both lists need at least one entry.
std::string encodeMapLayout(MapLayout layout) {
  layout.levels.entries.back() = layout.sectors.entries.back();
  return fmt::format(
      "{{\n  \"width\": 1,\n  \"height\": {:g},\n  \"levels\": {},\n  \"sectors\": {}\n}}\n",
      layout.mapHeight / layout.mapWidth, writePoints(layout.levels, layout),
      writePoints(layout.sectors, layout));
}
