#pragma once

#include <optional>

#include "platform/display/node.h"

// The map of the story: a planet for each level, the paths between them, the way into the endless
// mode, the player's head and the friends' pictures. One finger pans it and two zoom it.
class LevelMap : public RefCounted {
 public:
  // Zoom that is still to be applied.
  double deltaZ = 0;

  LevelMap();

  // Marks every level anew; a level to unlock gets its animation.
  void refresh(std::optional<int> levelToUnlock = std::nullopt);
  // Fades out but keeps its view, for a panel or the store to stand in front.
  void toBackground();
};

inline Global<LevelMap> G_comMap;
