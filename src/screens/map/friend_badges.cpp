/*
 * Puts small portraits of friends beside the level icons on the map. Each call clears the old
 * badges and goes through the friends in order, so those early in the list win when the places run
 * out. A badge is a tinted frame with the friend's picture inside.
 */
#include "screens/map/friend_badges.h"

#include <map>

#include "core/support/animation.h"
#include "online/facebook_connect.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "world/level_definitions.h"
#include "world/map_icon.h"

namespace {

constexpr int MAX_BADGES = 10;
constexpr int MAX_BADGES_PER_LEVEL = 2;
constexpr double FRAME_SIZE = 72;
constexpr double FRAME_BRIGHTNESS = 0.75;
constexpr double PICTURE_SIZE = 48;

Ref<Group> newBadge(const MapFriend& person) {
  auto badge = display::newGroup();
  badge->controlName = "friend." + person.id;
  const auto frame = badge->insert(
      support::newImageRectFromSprite(menu_SS, "icon_default", FRAME_SIZE, FRAME_SIZE));
  frame->blendMode = BlendMode::Add;
  frame->fillColor = levelParams.getLevelObjectiveColor(person.level) * FRAME_BRIGHTNESS;

  const auto picture = badge->insert(G_facebookConnect->createFriendIcon(person.id));
  picture->setSize(PICTURE_SIZE, PICTURE_SIZE);
  return badge;
}

}  // namespace

void FriendBadges::addFacebookFriends(const std::vector<MapFriend>& friends,
                                      const MapLayout& layout, double zoom) {
  support::removeChildrens(this);

  // A quarter of the zoomed frame beyond the icon's radius: 18 units at a zoom of 1.
  const double offset = MapIcon::radius + FRAME_SIZE * zoom / 4;
  // Friends met so far at each level, including those who found no place.
  std::map<int, int> friendsAtLevel;
  for (const MapFriend& person : friends) {
    // Levels without a place in this layout have nowhere to put a badge.
    if (!layout.levels.contains(person.level)) continue;
    const int place = ++friendsAtLevel[person.level];
    if (place > MAX_BADGES_PER_LEVEL) continue;

    // The first friend at a level goes to the right of the icon, the second to the left, and a
    // third is passed over.
    const Point beside{place == 1 ? offset : -offset, 0};
    insert(newBadge(person))->setPosition(layout.levels[person.level] + beside);
    // Counts the badges really placed, so friends passed over do not use up the ten.
    if (numChildren() == MAX_BADGES) break;
  }
}
