#pragma once

#include <array>

#include "state/game_params.h"
#include "world/map_icon.h"

// One story level on the map: its turning planet, its number and the crowns won there.
class LevelPlanet : public Group {
 public:
  const int level;
  Ref<MapIcon> icon;
  Ref<Node> button;  // Unseen; takes the touches.

  explicit LevelPlanet(int level);

  void setLevelEnabled();
  // A locked planet is a silhouette. It shows its number once its sector has been reached.
  void setLevelDisabled();

  // The glow of the current level beats.
  void setLevelPulsing();
  void resetLevelPulsing();

 private:
  void addCrowns();
  void addTitle();
  void setLook(Color tint, bool isLabelled);

  Ref<Group> stars_;
  std::array<Ref<Sprite>, STAR_COUNT> crowns_;
  Ref<Group> levelTitle_;
};
