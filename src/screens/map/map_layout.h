// Where things stand on the level map, as read from data/map.json.
//
// The file gives the map's size in units of 1536 and every point as two fractions of the map's
// width, from the left and from the bottom. Here all is in map units, from the top-left corner.
#pragma once

#include <string>

#include "platform/base/geometry.h"
#include "platform/storage/json.h"
#include "state/numbered_list.h"

struct MapLayout {
  double mapWidth = 0;
  double mapHeight = 0;
  NumberedList<Point> levels;   // The last marks the end of the story, and is never shown.
  NumberedList<Point> sectors;  // Where the way into the endless mode stands in each sector.
};

// Points beyond the campaign's levels and sectors are dropped. Throws `AssetError`.
MapLayout loadMapLayout();

// Throws `AssetError`, naming the entry at fault.
MapLayout decodeMapLayout(const Json& file);
// The text of a layout file. Its last level is put on its last sector's point.
std::string encodeMapLayout(MapLayout layout);
