/*
 * Turns the level points into a smooth curve, cuts it into sector and connector stretches and
 * draws each as its own line, so that each can be lit by itself. buildLevelPath replaces the lines
 * without colouring them, so refreshPathColors has to follow for a finished path. The stretches
 * are kept beside their lines because the colours depend on the first level and the sector.
 */
#include "screens/map/level_path.h"

#include <span>

#include "core/support/animation.h"
#include "world/level_definitions.h"

namespace {

struct PathStyle {
  support::SplineOptions curve;
  double sectorWidth;
  double connectorWidth;
  const char* strokeImage;
};

constexpr PathStyle FINISHED{.curve = {.steps = 30,
                                       .curveAlpha = 1.5,
                                       .optimizationNearKeyPointDistance = 40,
                                       .optimizationKeepKeyPoints = true,
                                       .optimizationRDPDistance = 0.75},
                             .sectorWidth = 50,
                             .connectorWidth = 25,
                             .strokeImage = "images/map_path.png"};
constexpr PathStyle DRAFT{.curve = {.curveAlpha = 1.5}, .sectorWidth = 15, .connectorWidth = 5};

constexpr Filter LIT_SECTOR_FILTER{Filter::Kind::Exposure, 0.25};
constexpr Color LIT_CONNECTOR = Color::grey(0.4);

Ref<Line> newLine(const PathStretch& stretch, const PathStyle& style) {
  // splitIntoStretches gives each stretch at least two points, which the first segment needs.
  auto line = makeRef<Line>(stretch.points[0], stretch.points[1]);
  for (const Point point : std::span(stretch.points).subspan(2)) line->append(point);
  line->strokeWidth = stretch.sector_index ? style.sectorWidth : style.connectorWidth;
  if (style.strokeImage) line->setStrokeImage(style.strokeImage);
  return line;
}

// Sets all three properties each time, so a line that goes dark again keeps no exposure filter.
void paint(Line& line, BlendMode blendMode, Color color, Filter filter = {}) {
  line.blendMode = blendMode;
  line.fillColor = color;
  line.filter = filter;
}

}  // namespace

std::vector<PathStretch> splitIntoStretches(const std::vector<support::CurvePoint>& curve,
                                            int levelCount) {
  std::vector<PathStretch> stretches;
  std::optional<int> sector;
  int connectedSector = 1;

  // Take levels 1 to 3 in sector 1 and 4 to 6 in sector 2. Points from 1 and 2 form the first
  // sector stretch, those from 3 the connector, those from 4 the second sector stretch, and a 5
  // ends the loop.
  for (std::size_t index = 1; index + 1 < curve.size(); ++index) {
    const int from = curve[index].index_from;
    if (from == levelCount - 1) break;

    // An empty sector differs from any number, so the first point opens a stretch and back() below
    // is valid.
    if (levelParams.getLevelSectorIndex(from) != sector) {
      sector = levelParams.getLevelSectorIndex(from);
      // Starting from the previous point closes the gap between neighbouring stretches.
      stretches.push_back({sector, from, {curve[index - 1]}});
    } else if (levelParams.getLevelSectorIndex(from + 1) != connectedSector) {
      connectedSector = levelParams.getLevelSectorIndex(from + 1);
      stretches.push_back({std::nullopt, from, {curve[index - 1]}});
    }
    stretches.back().points.push_back(curve[index]);
  }
  return stretches;
}

void LevelPath::buildLevelPath(const std::vector<Point>& levels, bool isDraft) {
  support::removeChildrens(this);
  stretches_.clear();

  const PathStyle& style = isDraft ? DRAFT : FINISHED;
  const auto curve = support::spline(levels, style.curve);
  for (const PathStretch& stretch : splitIntoStretches(curve, static_cast<int>(levels.size()))) {
    stretches_.push_back({stretch, insert(newLine(stretch, style))});
  }
}

void LevelPath::refreshPathColors() {
  for (const auto& [stretch, line] : stretches_) {
    // A connector that starts at level 3 lights up at level 3, and a whole sector lights up with
    // its first level.
    if (stretch.first_level_index > gameValues.level) {
      paint(*line, BlendMode::Multiply, BLACK);
    } else if (stretch.sector_index) {
      paint(*line, BlendMode::Add, levelParams.getSectorObjectiveColor(*stretch.sector_index),
            LIT_SECTOR_FILTER);
    } else {
      paint(*line, BlendMode::Add, LIT_CONNECTOR);
    }
  }
}
