#pragma once

#include "world/player.h"

namespace megastore {

// The character at the foot of the full store, who tries things on and does a trick when touched.
class CharacterPreview : public Group {
 public:
  CharacterPreview();

  const Figure& figure() const { return figure_; }

  // Dresses it like the player. It must be the `previewFigure` by then.
  void show();
  // Removes it once it has sunk.
  void hide();

 private:
  void onRemoved() override { frame_.cancel(); }
  void randomIdleAnim(double time);

  Figure figure_;
  double nextIdleTime_;
  Subscription frame_;
};

}  // namespace megastore
