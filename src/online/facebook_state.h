#pragma once

#include "platform/display/node.h"

// The small button that invites a player of the free edition to connect to the social network.
class FacebookState : public RefCounted {
 public:
  FacebookState();

  void show();
  void hide();
  // Takes the button away once the player is logged in.
  void refreshStateButton();
};

inline Global<FacebookState> G_facebookState;
