#pragma once

#include "platform/display/node.h"

// The deep sky behind the level map. It follows the map's pan and zoom at a slower pace.
class MenuBackground : public RefCounted {
 public:
  MenuBackground();

  void show();
  void hide();
  void setGfxDetails();
};

inline Global<MenuBackground> G_comMenuBackground;
