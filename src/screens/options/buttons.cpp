// Which buttons the fan and the settings panel hold, by screen, platform and edition.

#include "core/config.h"
#include "core/support/environment.h"
#include "core/text/localization.h"
#include "gameplay/items.h"
#include "online/gamecenter.h"
#include "screens/options/options.h"

namespace {

// Some icons look centred only when they sit a little lower.
constexpr double LOW_ICON_Y = 0.5;
constexpr double LANGUAGE_BUTTON_SCALE = 0.85;

// From the left edge of the panel.
constexpr double RESET_BUTTON_X = 250;
constexpr double CONSOLE_BUTTON_X = 180;
constexpr double DIAMONDS_BUTTON_X = 40;

// A button without text. It lacks the ties to the menu that `owned` adds, as do the results of the
// other helpers here.
ButtonParams iconButton(std::string name, const char* icon, Action action, double iconY = 0) {
  return {
      .name = std::move(name), .icon = icon, .iconY = iconY, .eventOnRelease = std::move(action)};
}

// `false` picks the first icon and `true` the second, so "off" must stand first. The state is
// passed as a function, which lets an update show the option as it is by then.
ButtonParams soundSwitch(Action action) {
  return {.name = "sound",
          .icon = {"icon_sound_off", "icon_sound"},
          .textIndex = [] { return optionValues.sound_on == 1; },
          .eventOnRelease = std::move(action)};
}

ButtonParams musicSwitch(Action action) {
  return {.name = "music",
          .icon = {"icon_music_off", "icon_music"},
          .textIndex = [] { return optionValues.music_on == 1; },
          .eventOnRelease = std::move(action)};
}

// Makes a row of a button that is either off or on.
ButtonParams switchRow(const char* labelKey, ButtonParams button, const char* offKey = "options_no",
                       const char* onKey = "options_yes") {
  // Text and colour follow the button's own `textIndex`, just like a pair of icons: index 0 is off
  // and red, index 1 on and green. Both lists must keep that order.
  button.label = getTranslation(labelKey);
  button.text = {getTranslation(offKey), getTranslation(onKey)};
  button.color = {ButtonColor::Red, ButtonColor::Green};
  return button;
}

// The text names what a press will do, not the present state: while `isConnected` is false the row
// shows the text of "options_connect" in red. The function is set before `switchRow`, which relies
// on the button having one.
ButtonParams connectionRow(const char* labelKey, ButtonParams button, bool (*isConnected)()) {
  button.textIndex = isConnected;
  return switchRow(labelKey, std::move(button), "options_connect", "options_disconnect");
}

// Has no `textIndex`, since it looks the same in every state.
ButtonParams contactRow(Action action) {
  return {.name = "contact",
          .label = getTranslation("options_contact"),
          .text = getTranslation("options_contact_email"),
          .color = ButtonColor::Blue,
          .eventOnRelease = std::move(action)};
}

// The level itself is the index, so texts and icons must follow the order of `GfxDetails`. A
// disabled row still shows the present level.
ButtonParams graphicsRow(bool isDisabled, Action action) {
  return {.name = "graphics",
          .label = getTranslation("options_gfxDetails"),
          .text = {getTranslation("options_low"), getTranslation("options_medium"),
                   getTranslation("options_high")},
          .icon = {"icon_gfx_low", "icon_gfx_medium", "icon_gfx_high"},
          .color = ButtonColor::Blue,
          .textIndex =
              [] { return static_cast<int>(optionValues.gfxDetails.value_or(default_gfxDetails)); },
          .isDisabled = isDisabled,
          .eventOnRelease = std::move(action)};
}

}  // namespace

// The fan, the panel and the options button itself pass their buttons through here. It ties a
// button to the menu lock and to this component, so that `setInactive` can silence them together.
ButtonParams Options::owned(ButtonParams params) {
  params.menuCheck = true;
  params.parentComponent = this;
  return params;
}

// The order is that of the places on the arc, from the bottom edge upwards. Over a run on Android
// this gives map, retry and settings; over the main menu on iOS it gives game centre, music, sound
// and settings.
std::vector<ButtonParams> Options::fanButtons() {
  std::vector<ButtonParams> buttons;
  const auto add = [&](ButtonParams params) { buttons.push_back(owned(std::move(params))); };
  // `expand` has stored the screen that the fan covers; the current screen is by now that of the
  // fan itself.
  const bool isOverRun = previousScreen_ == MenuStatus::Playing;
  const bool isOverMainMenu = previousScreen_ == MenuStatus::MainMenu;

  // First the ways out.
  if (isOverRun) {
    // Leaving a run loses progress, so both ways out ask first.
    add(iconButton("map", "icon_map",
                   [this] { confirmLeavingRun("confirm_back_to_map", backToMapCallback); }));
    add(iconButton("retry", "icon_retry",
                   [this] { confirmLeavingRun("confirm_restart_game", restartCallback); }));
  } else if (!isOverMainMenu) {
    // `expand` opens over a run, the main menu or the map only, so this is the map, which can be
    // left without a question.
    add(iconButton(
        "menu", "icon_exit", [this] { hideSubButtons(backToMenuCallback); }, LOW_ICON_Y));
  } else if (!isIos) {
    // On iOS the main menu gets no exit button.
    add(iconButton(
        "exit", "icon_exit", [this] { event_exitGameButton(); }, LOW_ICON_Y));
  }

  // Then the game service.
  if (isIos) {
    // On iOS it is there over every screen and signed in or not; the handler looks at the sign-in
    // when it is pressed.
    add(iconButton("gamecenter", "icon_gamecenter", [this] { event_GamecenterButton(); }));
  } else if (!isOverRun && gamecenter::loggedIntoGC()) {
    add(iconButton("leaderboards", "icon_google_leaderboards",
                   [this] { showServicePage(gamecenter::showLeaderboards); }));
    add(iconButton("achievements", "icon_google_achievements",
                   [this] { showServicePage(gamecenter::showAchievements); }));
  } else if (!isOverRun) {
    // Takes the place of the two buttons above until the player has signed in; `refreshButtons`
    // then rebuilds the fan.
    add(iconButton("signIn", "icon_google_plus", [this] { event_GoogleButton(); }));
  }

  // And last the settings.
  if (isIos && isOverMainMenu) {
    // A shortcut past the panel, which holds the same two switches as rows.
    add(musicSwitch([this] { event_musicButton(); }));
    add(soundSwitch([this] { event_soundButton(); }));
  }
  // Present in every case, so the fan is never empty. `Fan::open` counts on that, as its last
  // button reports the end.
  add(iconButton(
      "settings", "icon_options", [this] { event_showOptionsMenu(); }, LOW_ICON_Y));
  return buttons;
}

// Built anew each time the panel opens, so that the labels are in the present language and the
// graphics row fits the screen below.
std::vector<ButtonParams> Options::panelRows() {
  std::vector<ButtonParams> rows;
  const auto add = [&](ButtonParams params) { rows.push_back(owned(std::move(params))); };

  if (isAndroid) {
    add(connectionRow("options_google",
                      iconButton("signIn", "icon_google_plus", [this] { event_GoogleButton(); }),
                      gamecenter::loggedIntoGC));
  }
  if (isFreeVersion) {
    add(connectionRow("options_facebook",
                      iconButton("facebook", "icon_facebook", [this] { event_FacebookButton(); }),
                      support::isFacebookLogged));
  }
  add(switchRow("options_fx", soundSwitch([this] { event_soundButton(); })));
  add(switchRow("options_music", musicSwitch([this] { event_musicButton(); })));
  add(contactRow([this] { event_contactButton(); }));
  if (isAndroid) {
    // The level can be changed over the main menu only. Over a run or the map the row is there but
    // disabled.
    add(graphicsRow(previousScreen_ != MenuStatus::MainMenu, [this] { event_gfxDetailsButton(); }));
  }
  return rows;
}

// `panel_` must exist already, and `previousScreen_` decides whether there is a language button.
void Options::addCornerButtons() {
  panel_->addCornerButton(SettingsPanel::Corner::Right,
                          newButton(owned({.name = "close",
                                           .icon = "icon_no",
                                           .iconScale = SettingsPanel::ICON_SCALE,
                                           .eventOnRelease = [this] { hideOptionsMenu(); }})));
  // A change of language leaves the whole menu, so it is offered over the main menu only.
  if (previousScreen_ != MenuStatus::MainMenu) return;

  const auto language = newButton(owned({.name = "language",
                                         .scale = LANGUAGE_BUTTON_SCALE,
                                         .eventOnRelease = [this] { event_languageButton(); }}));
  // The picture is a child of the button and not its icon, so it takes the scale of the button
  // alone.
  language->insert(makeRef<Image>("images/icon_language.png"));
  panel_->addCornerButton(SettingsPanel::Corner::Left, language);
}

// `event_showOptionsMenu` calls this in debug builds only.
void Options::addDeveloperButtons() {
  if (previousScreen_ == MenuStatus::MainMenu) {
    panel_->addDeveloperButton(RESET_BUTTON_X,
                               owned({.name = "debug.reset",
                                      .text = getTranslation("debug_options_resetProfile_label"),
                                      .icon = "icon_reset",
                                      .color = ButtonColor::Red,
                                      .eventOnRelease = [this] {
                                        // Panel and fan are gone and the main menu is back before
                                        // the reset begins.
                                        leavePanelFor(gameSupport::event_resetProfileButton);
                                      }}));
  }
  // This button and the next leave the panel open and only rest for a moment.
  panel_->addDeveloperButton(CONSOLE_BUTTON_X,
                             owned({.name = "debug.console",
                                    .text = getTranslation("debug_options_console_label"),
                                    .icon = "icon_reset",
                                    .color = ButtonColor::Green,
                                    .eventOnRelease = [this] { event_ConsoleButton(); }}));
  panel_->addDeveloperButton(DIAMONDS_BUTTON_X,
                             owned({.name = "debug.diamonds",
                                    .text = "Diamonds",
                                    .icon = "icon_shop_diamonds",
                                    .color = ButtonColor::Blue,
                                    .eventOnRelease = [this] { event_diamondsButton(); }}));
}
