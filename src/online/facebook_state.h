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

 private:
  void onRelease();

  Ref<Group> buttonStateGroup_;
  bool isShown_ = false;   // Changes when a slide ends.
  bool isActive_ = false;  // Shown, and not sliding.
};

inline Global<FacebookState> G_facebookState;
