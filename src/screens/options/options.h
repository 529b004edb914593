#pragma once

#include "core/function_obj.h"
#include "core/ui/button.h"
#include "platform/motion/timer.h"
#include "screens/options/fan.h"
#include "screens/options/settings_panel.h"
#include "state/game_values.h"

// The round button in the bottom right corner, the fan of buttons that it opens, and the panel of
// settings behind one of them. In play it is the pause button.
//
// A press of any of its buttons shuts the component's gate, so every action ends by opening it.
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

  bool isExpanded() const { return state_ == State::Expanded; }
  bool isMenuShown() const { return state_ == State::Panel; }

  // Acts as a press of the button.
  void touchButton();
  // Closes the panel and brings the fan back.
  void hideOptionsMenu();
  // Asks whether to leave the game.
  void event_exitGameButton();
  // Follows a change of the game service's sign-in.
  void refreshButtons();

 private:
  enum class Presence { Hidden, SlidingIn, Shown };
  enum class State { Collapsed, Expanded, Panel };

  // options.cpp: the button, and the ways from one state to the next.
  void refreshOptionsButtonIcon();
  void expand();
  void showSubButtons();
  void hideSubButtons(Action followUp);
  void hideSubButtons_onComplete(const Action& followUp);
  void removeFan();
  void event_showOptionsMenu();
  void closePanel(Action onClosed);
  void leavePanelFor(Action followUp);
  void endTransition();
  void setActiveAfter(double delay);
  void updateButtons();

  // buttons.cpp: what the fan and the panel hold.
  ButtonParams owned(ButtonParams params);
  std::vector<ButtonParams> fanButtons();
  std::vector<ButtonParams> panelRows();
  void addCornerButtons();
  void addDeveloperButtons();

  // actions.cpp: what their buttons do.
  void confirm(std::string_view labelKey, std::string subLabel, Action onYes);
  void confirmLeavingRun(std::string_view labelKey, const Action& leave);
  void showServicePage(void (*show)());
  bool requireNetwork();
  FunctionObj activation();
  void event_GoogleButton();
  void event_GamecenterButton();
  void event_FacebookButton();
  void event_soundButton();
  void event_musicButton();
  void event_contactButton();
  void event_gfxDetailsButton();
  void event_languageButton();
  void event_ConsoleButton();
  void event_diamondsButton();

  Ref<Group> fanLayer_;
  Ref<Button> optionsButton_;
  Ref<Fan> fan_;
  Ref<SettingsPanel> panel_;

  Presence presence_ = Presence::Hidden;
  State state_ = State::Collapsed;
  MenuStatus previousScreen_ = MenuStatus::MainMenu;  // The one that the fan opened over.
  bool isComponentActive_ = false;
  bool transitionActive_ = false;  // The fan or the panel is opening or closing.
  TimerHandle activationTimer_;
};

inline Global<Options> G_optionsClass;
