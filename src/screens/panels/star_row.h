#pragma once

#include <array>

#include "platform/display/shapes.h"
#include "state/game_params.h"

// The three big crowns of the level panel. Stars are numbered from 1.
class StarRow : public Group {
 public:
  StarRow();

  // Lights the first `count` stars, and puts the others out.
  void setLit(int count);
  // The star swells, lights up and flashes. Any number but 2 and 3 stands for star 1.
  void unlockStar(int star);
  Point getStarContentPosition(int star) const;

 private:
  const Ref<Sprite>& crownOf(int star) const {
    return crowns_[star == 2 || star == 3 ? star - 1 : 0];
  }

  std::array<Ref<Sprite>, STAR_COUNT> crowns_;
};
