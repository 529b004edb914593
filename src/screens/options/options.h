#pragma once

#include "core/ui/button.h"

// The round button in the bottom right corner, the fan of buttons that it opens, and the panel of
// settings behind one of them. In play it is the pause button.
class Options : public RefCounted, public ButtonOwner {
 public:
  // Set by the screens that the fan leads to.
  Action resumeButtonCallback;
  Action restartCallback;
  Action backToMapCallback;
  Action backToMenuCallback;

  Options();

  void show();
  void hide();
  void toFront();

  // The component's own input gate. Setting it also opens or closes the menu input lock.
  bool isActive() const override;
  void setActive();
  void setInactive() override;

  bool isExpanded() const;
  bool isMenuShown() const;

  // Acts as a press of the button.
  void touchButton();
  // Closes the panel and brings the fan back.
  void hideOptionsMenu();
  // Asks whether to leave the game.
  void event_exitGameButton();
  // Follows a change of the game service's sign-in.
  void refreshButtons();
};

inline Global<Options> G_optionsClass;
