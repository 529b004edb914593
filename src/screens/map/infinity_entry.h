#pragma once

#include "screens/map/map_hint.h"
#include "screens/map/map_layout.h"
#include "screens/map/spinning_black_hole.h"

// The black hole that leads into the endless mode. It waits at the end of the player's sector, and
// moves on with them.
class InfinityEntry : public Group {
 public:
  Ref<Shape> button;

  InfinityEntry();

  BlackholeFx& emitters() const { return *sprite_->fxGroup; }
  // One frame.
  void turn();

  // Stands the entry in the level's sector, with the parts that a player at that level may see.
  void placeInfinityEntry(int level, const MapLayout& layout);
  // It shrinks away from one sector, and springs up in the next.
  void hideInfinityEntry();
  void showInfinityEntry();
  // The endless mode has just been unlocked.
  void revealInfinityEntry();

 private:
  void addCaptions();

  Ref<SpinningBlackHole> sprite_;
  Ref<Shape> glow_;
  Ref<Node> levelTitle_;
  Ref<Node> comingSoon_;
  Ref<MapHint> infinityInfo_;
};
