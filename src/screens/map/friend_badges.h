#pragma once

#include "platform/display/node.h"
#include "screens/map/map_layout.h"
#include "state/map_friend.h"

// The pictures of the player's friends, each beside the level that the friend has reached.
class FriendBadges : public Group {
 public:
  // Replaces all badges. The further the map is zoomed out, the closer they hug their planet.
  void addFacebookFriends(const std::vector<MapFriend>& friends, const MapLayout& layout,
                          double zoom);
};
