// Planets as the map and the level panel show them.
#pragma once

#include "platform/display/shapes.h"

// A small turning planet that stands for a story level.
class MapIcon : public Group {
 public:
  static constexpr double radius = 50;

  Ref<Shape> glow;
  Ref<Sprite> planet;
  Ref<GroupOf<Shape>> fxGroup;  // The shimmer of a water planet; otherwise empty.
  Ref<Sprite> object;           // The sector's object; null when the icon was made without one.
  double rot_speed = 0;
};

namespace planetClass {

Ref<MapIcon> createMapIcon(int level, bool withObject);
void refreshMapIcon(MapIcon& icon, int level);
// One frame.
void updateMapIcon(MapIcon& icon);
void resetMapIconGlow(MapIcon& icon);

}  // namespace planetClass
