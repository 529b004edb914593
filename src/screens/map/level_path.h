// The path that joins the levels of the map, lit as far as the player has come.
#pragma once

#include <optional>
#include <vector>

#include "core/support/geometry.h"
#include "platform/display/shapes.h"

// The path through one sector, or the connector from one sector to the next.
struct PathStretch {
  std::optional<int> sector_index;  // Absent for a connector.
  int first_level_index = 0;
  std::vector<Point> points;
};

// Cuts a curve through all the levels into stretches. None leads to the last level, which is
// hidden.
std::vector<PathStretch> splitIntoStretches(const std::vector<support::CurvePoint>& curve,
                                            int levelCount);

class LevelPath : public Group {
 public:
  // A draft is thin and angular, and quick enough to follow a planet that is being dragged.
  void buildLevelPath(const std::vector<Point>& levels, bool isDraft = false);
  void refreshPathColors();

 private:
  struct DrawnStretch {
    PathStretch stretch;
    Ref<Line> line;
  };

  std::vector<DrawnStretch> stretches_;
};
