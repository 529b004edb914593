#pragma once

#include <functional>
#include <optional>

#include "screens/map/friend_badges.h"
#include "screens/map/infinity_entry.h"
#include "screens/map/layout_editor.h"
#include "screens/map/level_path.h"
#include "screens/map/level_planet.h"
#include "screens/map/map_view.h"
#include "state/game_values.h"

// The map of the story: a planet for each level, the paths between them, the way into the endless
// mode, the player's head and the friends' pictures. One finger pans it and two zoom it.
class LevelMap : public MapView {
 public:
  // Stands for the endless mode where a level is chosen.
  static constexpr int LEVEL_INFINITY = 0;
  static constexpr double FADE_TIME = 500;
  static constexpr double CENTRE_TIME = 750;
  static constexpr double UNLOCK_TIME = 2000;

  LevelMap();

  // Called with the menu input lock closed. Locked levels are reported too.
  void setAllLevelsSelectCallback(std::function<void(int level)> callback);

  // Zooms and fades in, and then opens the menu input lock. A map sent to the background comes
  // back as it was left, unless it has a level to unlock or is told to refresh.
  void show(std::optional<int> levelToUnlock = std::nullopt, bool forceRefresh = false);
  // Zooms out as it fades, in the given time.
  void hide(double time = FADE_TIME);
  // Fades out but keeps its view, for a panel or the store to stand in front.
  void toBackground();

  // Marks every level anew; a level to unlock gets its animation.
  void refresh(std::optional<int> levelToUnlock = std::nullopt);
  // Brings the level to the middle of the screen: at once on a map never shown, else in a glide.
  // The zoom stays as it is.
  void centerOnLevel(int level = gameValues.level);

 private:
  enum class State { New, Hidden, Shown, Background };

  void addLevelPlanets();
  void addFirstLevelHint();
  void addPlayerIcon();
  void makeSelectable(const Ref<Node>& button, const Ref<Node>& shown, int level);
  void select(int level);
  void followEditedLayout(bool isDragging);

  void enterFrame();
  void leave(State next, double time, void (BlackholeFx::*haltEmitters)());

  LevelPlanet& planetOf(int level) const;
  void markLevelsReached(int frontier);
  void markFrontier(int level);
  void updatePlayerHead();
  void unlockLevel(int level);
  void finishUnlock(int level);

  State state_ = State::New;
  MapLayout layout_;
  double mapScale_;  // The zoom that the map returns to.
  std::function<void(int level)> playCallback_;
  Subscription frameListener_;

  Ref<InfinityEntry> infinityLevelGroup_;
  Ref<LevelPath> levelPath_;
  Ref<GroupOf<LevelPlanet>> levelGroup_;
  Ref<FriendBadges> friendsGroup_;
  Ref<Group> playerIcon_;
  Ref<Sprite> head_;
  Ref<Node> levelInfo_;
  Ref<LayoutEditor> editor_;
};

inline Global<LevelMap> G_comMap;
