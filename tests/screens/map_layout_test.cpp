/*
 * Holds the shipped map against the campaign's level definitions. The layout is decoded once per
 * test and checked for its counts, spacing and round trip through export; then a curve drawn
 * through the levels is cut into stretches, which are followed from sector to sector.
 */
#include "screens/map/map_layout.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/asset_error.h"
#include "screens/map/level_path.h"
#include "support/engine_fixture.h"
#include "world/level_definitions.h"

namespace {

class MapLayoutTest : public EngineTest {
 protected:
  MapLayoutTest() { initLevelParams(); }

  // Decoded when the engine is already running, but before the constructor's body sets up the
  // level parameters.
  MapLayout layout = decodeMapLayout(json::loadAsset("data/map.json"));
};

TEST_F(MapLayoutTest, HasRoomForTheWholeCampaign) {
  ASSERT_EQ(layout.levels.size(), levelParams.levels.size());
  ASSERT_EQ(layout.sectors.size(), levelParams.sectors.size());
  EXPECT_EQ(layout.levels.entries.back(), layout.sectors.entries.back());

  std::vector<Point> places = layout.levels.entries;
  // The last sector is left out because it shares its place with the last level, and a distance of
  // 0 would fail the spacing check.
  places.insert(places.end(), layout.sectors.begin(), layout.sectors.end() - 1);
  for (std::size_t index = 0; index < places.size(); ++index) {
    const auto [x, y] = places[index];
    EXPECT_GT(std::min({x, y, layout.mapWidth - x, layout.mapHeight - y}), 280) << index;
    // Comparing only with earlier places visits each pair once and no place with itself.
    for (std::size_t other = 0; other < index; ++other) {
      EXPECT_GT(support::distance(places[index], places[other]), 100) << index << ", " << other;
    }
  }
}

TEST_F(MapLayoutTest, SurvivesAnExport) {
  const MapLayout exported = decodeMapLayout(Json::parse(encodeMapLayout(layout)));
  EXPECT_EQ(exported.levels.entries, layout.levels.entries);
  EXPECT_EQ(exported.sectors.entries, layout.sectors.entries);
}

TEST_F(MapLayoutTest, RefusesADamagedFile) {
  // In turn: a missing width, no levels, and a point with a single coordinate.
  for (const char* text : {R"({"height": 1, "levels": [[0, 0]], "sectors": [[0, 0]]})",
                           R"({"width": 1, "height": 1, "levels": [], "sectors": [[0, 0]]})",
                           R"({"width": 1, "height": 1, "levels": [[0, 0]], "sectors": [[0]]})"}) {
    EXPECT_THROW(decodeMapLayout(Json::parse(text)), AssetError) << text;
  }
}

TEST_F(MapLayoutTest, ThePathAlternatesSectorsAndConnectorsAndStopsBeforeTheHiddenLevel) {
  // The key points are kept so that the thinned curve still passes through the levels, where it is
  // to be cut.
  const auto curve =
      support::spline(layout.levels.entries, {.steps = 4, .optimizationKeepKeyPoints = true});
  const auto stretches = splitIntoStretches(curve, layout.levels.size());
  // Eight sectors with seven connectors between them.
  ASSERT_EQ(stretches.size(), 15u);

  int from = 1;
  for (std::size_t index = 0; index < stretches.size(); ++index) {
    const PathStretch& stretch = stretches[index];
    const bool isConnector = index % 2 == 1;
    // A connector spans one step, from the last level of a sector to the first of the next; a
    // sector's stretch runs to its end level.
    const int to = isConnector ? from + 1 : levelParams.getLevelSector(from).end_level;
    EXPECT_EQ(stretch.first_level_index, from);
    EXPECT_EQ(stretch.sector_index.has_value(), !isConnector);
    EXPECT_LT(support::distance(stretch.points.front(), layout.levels[from]), 1) << index;
    EXPECT_LT(support::distance(stretch.points.back(), layout.levels[to]), 1) << index;
    // Each stretch must start where the one before it ended, so a gap or an overlap shows up in
    // the next round.
    from = to;
  }
}

}  // namespace
