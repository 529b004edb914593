/*
 * Runs the corner button and what opens from it. `touchButton` moves between three states:
 * collapsed, expanded with a fan, and the settings panel; closing the panel leads back to a new
 * fan. Each move sets `transitionActive_`, and `endTransition` clears it and wakes the component
 * when the tweens are done. `previousScreen_` remembers what lies below, decides which buttons are
 * built and is restored when the fan goes. A press silences the component and the menu lock, so
 * every path has to end in `setActive`.
 */
#include "screens/options/options.h"

#include "core/config.h"
#include "core/support/animation.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "screens/menu_ingame.h"
#include "shop/megastore.h"

namespace {

constexpr double SLIDE_TIME = 200;
constexpr double WALLET_SLIDE_TIME = 250;
constexpr double BACKGROUND_ALPHA_IN_PLAY = 0.5;

// From the right edge of the screen.
constexpr double ENTRY_OFFSET = menu::mnu_button_width;
// The button's centre lies half a width and one unit inside the edge: a width of 60 would give
// -31.
constexpr double SHOWN_OFFSET = -menu::mnu_button_width / 2 - 1;
constexpr double PARKED_OFFSET = 100;

// The values are indices into the icon list given to the button in the constructor, so both must
// keep the same order.
enum Icon { MENU_ICON, PAUSE_ICON, RESUME_ICON };

Icon iconForScreen() {
  if (isPlaying() || isInMenu(MenuStatus::DeadMenu)) return PAUSE_ICON;
  const bool isOutsideRun = isInMenu(MenuStatus::MainMenu) || isInMenu(MenuStatus::MapMenu) ||
                            isInMenu(MenuStatus::OptionsMenu);
  return isOutsideRun ? MENU_ICON : RESUME_ICON;
}

}  // namespace

// The button starts out invisible and waits for `show`.
Options::Options() : fanLayer_(display::newGroup()) {
  optionsButton_ = newButton(owned({.name = "options",
                                    .y = CONTENT_HEIGHT - menu::mnu_button_height / 2,
                                    .scale = Fan::BUTTON_SCALE,
                                    .icon = {"icon_menu", "icon_pause", "icon_resume"},
                                    .iconScale = Fan::ICON_SCALE,
                                    .eventOnRelease = [this] { touchButton(); }}));
  optionsButton_->isVisible = false;
}

void Options::show() {
  if (!isMenuShown()) toFront();
  refreshOptionsButtonIcon();
  // A button that is there or on its way keeps its place; a repeated call only renews its icon and
  // its depth.
  if (presence_ != Presence::Hidden) return;

  presence_ = Presence::SlidingIn;
  optionsButton_->x = CONTENT_WIDTH + ENTRY_OFFSET;
  optionsButton_->setScale(Fan::BUTTON_SCALE);
  optionsButton_->alpha = 0;
  optionsButton_->isVisible = true;
  const auto arrive = [this] {
    presence_ = Presence::Shown;
    isComponentActive_ = true;
  };
  support::animate(optionsButton_, {.x = CONTENT_WIDTH + SHOWN_OFFSET,
                                    .alpha = 1,
                                    .time = SLIDE_TIME,
                                    .easing = easing::inOutQuad,
                                    .onComplete = arrive});
}

void Options::hide() {
  // Set at once and not after the slide, so presses are refused while the button leaves.
  presence_ = Presence::Hidden;
  isComponentActive_ = false;
  support::animateThenHide(
      optionsButton_,
      {.x = CONTENT_WIDTH + PARKED_OFFSET, .time = SLIDE_TIME, .easing = easing::inOutQuad});
}

void Options::toFront() {
  fanLayer_->toFront();
  optionsButton_->toFront();
  if (panel_) panel_->toFront();
}

// Nothing is pressed while it moves: a press would cancel the tween that the component waits for.
bool Options::isActive() const {
  return isComponentActive_ && presence_ == Presence::Shown && !transitionActive_;
}

void Options::setActive() {
  // A rest that is still running must not wake the component later, in the middle of something
  // else.
  timer::cancel(activationTimer_);
  isComponentActive_ = true;
  menu::menu_set_active();
}

void Options::setInactive() {
  timer::cancel(activationTimer_);
  isComponentActive_ = false;
  menu::menu_set_inactive();
}

// Does not silence anything itself; the press that leads here has done so.
void Options::setActiveAfter(double delay) {
  activationTimer_ = timer::performWithDelay(delay, [this] { setActive(); });
}

void Options::endTransition() {
  transitionActive_ = false;
  setActive();
}

void Options::refreshOptionsButtonIcon() {
  const Icon icon = iconForScreen();
  optionsButton_->buttonUpdate(icon);
  optionsButton_->backgroundObj->alpha = icon == PAUSE_ICON ? BACKGROUND_ALPHA_IN_PLAY : 1;
  // In the pause menu it goes by a second name.
  optionsButton_->backgroundObj->controlName = icon == RESUME_ICON ? "resume" : "";
}

// Also called by a touch on the fan's shade, which therefore does the same as the button.
void Options::touchButton() {
  if (transitionActive_ || presence_ != Presence::Shown) return;
  setInactive();
  switch (state_) {
    case State::Collapsed: expand(); break;
    case State::Expanded:
      // Over a run, folding the fan means going on with it, once the fold has ended.
      hideSubButtons(previousScreen_ == MenuStatus::Playing ? resumeButtonCallback : nullptr);
      megastore::showStoreButton(0, WALLET_SLIDE_TIME);
      break;
    case State::Panel: hideOptionsMenu(); break;
  }
}

void Options::expand() {
  const bool pausesRun = isPlaying();
  // On any other screen there is nothing to open, so the press is undone by waking the component
  // again.
  if (!pausesRun && !isInMenu(MenuStatus::MainMenu) && !isInMenu(MenuStatus::MapMenu)) {
    return setActive();
  }

  megastore::hideStoreButton(0, WALLET_SLIDE_TIME);
  // Must be set before `showSubButtons`, because `fanButtons` chooses by it. `pausesRun` was read
  // earlier, since `setScreen` changes the screen.
  previousScreen_ = pausesRun ? MenuStatus::Playing : *gameValues.menuStatus;
  setScreen(pausesRun ? MenuStatus::IngameMenu : MenuStatus::OptionsMenu);
  toFront();
  showSubButtons();
  if (pausesRun) menu_ingame::event_pause();
}

void Options::showSubButtons() {
  state_ = State::Expanded;
  transitionActive_ = true;
  refreshOptionsButtonIcon();
  fan_ = fanLayer_->insert(makeRef<Fan>(fanButtons(), [this] { touchButton(); }));
  fan_->open([this] { endTransition(); });
}

// Needs an open fan. The follow-up runs after the fold, when the screen below has been restored.
void Options::hideSubButtons(Action followUp) {
  transitionActive_ = true;
  fan_->close([this, followUp = std::move(followUp)] { hideSubButtons_onComplete(followUp); });
}

void Options::removeFan() { cleanObjectOrGroup(std::exchange(fan_, nullptr)); }

// Serves the fan and the panel alike; without a fan `removeFan` gets null. The follow-up comes
// last, so whatever it does to the lock or to the screen stands.
void Options::hideSubButtons_onComplete(const Action& followUp) {
  removeFan();
  state_ = State::Collapsed;
  setScreen(previousScreen_);
  refreshOptionsButtonIcon();
  endTransition();
  invokeIfSet(followUp);
}

void Options::event_showOptionsMenu() {
  state_ = State::Panel;
  transitionActive_ = true;
  // The fan goes without folding, as the panel takes its place at once.
  removeFan();
  panel_ = makeRef<SettingsPanel>(panelRows());
  if (isDebug) addDeveloperButtons();
  addCornerButtons();
  panel_->open([this] { endTransition(); });
}

void Options::closePanel(Action onClosed) {
  state_ = State::Expanded;
  transitionActive_ = true;
  panel_->close([this, onClosed = std::move(onClosed)] {
    // `panel_` is null before `onClosed` runs, so a follow-up finds no panel to update.
    cleanObjectOrGroup(std::exchange(panel_, nullptr));
    optionsButton_->toFront();
    onClosed();
  });
}

void Options::hideOptionsMenu() {
  if (isMenuShown()) closePanel([this] { showSubButtons(); });
}

// Skips the fan on the way out: from the panel straight to the collapsed state and the screen
// below.
void Options::leavePanelFor(Action followUp) {
  closePanel([this, followUp = std::move(followUp)] { hideSubButtons_onComplete(followUp); });
}

void Options::updateButtons() {
  if (fan_) fan_->updateButtons();
  if (panel_) panel_->updateRows();
}

void Options::refreshButtons() {
  // Which buttons the fan holds depends on the sign-in, so an update is not enough and it is built
  // anew. During a transition it is left alone, because its tween has yet to report.
  if (isExpanded() && !transitionActive_) {
    removeFan();
    showSubButtons();
  }
  updateButtons();
  // If a new fan is flying out, `isActive` still answers false until `endTransition`.
  setActive();
}
