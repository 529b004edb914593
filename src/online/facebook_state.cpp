/*
 * Slides a connect button in from the right edge and takes it away again once the player is logged
 * in. show() and hide() animate the group, and the ends of those slides update isShown_ and
 * isActive_, which decide whether another slide may start and whether a press counts. A press
 * starts a login that asks for friends; its completion calls refreshStateButton(), which hides the
 * button if the login took effect.
 */
#include "online/facebook_state.h"

#include "core/config.h"
#include "core/support/animation.h"
#include "core/ui/button.h"
#include "online/facebook_connect.h"
#include "online/social_common.h"
#include "platform/display/display.h"
#include "screens/menu.h"

namespace {

constexpr double SLIDE_TIME = 150;
constexpr double SLIDE_DELAY = 50;

// From the right edge of the screen.
constexpr double ENTRY_OFFSET = 50;
// Added to CONTENT_WIDTH, so a negative offset lies inside the screen. With a width of 320 the
// group enters at 370, rests at 260 and parks at 420.
constexpr double SHOWN_OFFSET = -60;
constexpr double PARKED_OFFSET = 100;
constexpr double HEIGHT_ABOVE_BOTTOM = 40;

}  // namespace

FacebookState::FacebookState() : buttonStateGroup_(display::newGroup()) {
  buttonStateGroup_->isVisible = false;
  newButton({.name = "connect",
             .group = buttonStateGroup_,
             .y = 20,
             .scale = 0.6,
             .icon = "icon_facebook",
             .color = ButtonColor::Red,
             .iconScale = 0.72,
             .menuCheck = true,
             .eventOnRelease = [this] { onRelease(); }});
}

void FacebookState::show() {
  if (!isFreeVersion) return;
  // Done before the early return, so that a button already on show is still raised above newer
  // nodes.
  buttonStateGroup_->toFront();
  if (isShown_ || G_facebookConnect->isLogged()) return;

  // hide() leaves the group parked further out, so each entry starts again from a fixed place.
  buttonStateGroup_->setPosition(
      {CONTENT_WIDTH + ENTRY_OFFSET, CONTENT_HEIGHT - HEIGHT_ABOVE_BOTTOM});
  buttonStateGroup_->alpha = 0;
  buttonStateGroup_->isVisible = true;
  support::animate(buttonStateGroup_, {.x = CONTENT_WIDTH + SHOWN_OFFSET,
                                       .alpha = 1,
                                       .time = SLIDE_TIME,
                                       .delay = SLIDE_DELAY,
                                       .easing = easing::inOutQuad,
                                       .onComplete = [this] { isActive_ = isShown_ = true; }});
}

void FacebookState::hide() {
  // Cleared at once, so a press during the slide does not start a login. isShown_ stays true until
  // the slide ends, and until then show() does not start a new one.
  isActive_ = false;
  support::animate(buttonStateGroup_, {.x = CONTENT_WIDTH + PARKED_OFFSET,
                                       .time = SLIDE_TIME,
                                       .delay = SLIDE_DELAY,
                                       .easing = easing::inOutQuad,
                                       .onComplete = [this] { isShown_ = false; }});
}

void FacebookState::refreshStateButton() {
  if (G_facebookConnect->isLogged()) hide();
}

void FacebookState::onRelease() {
  if (isSimulator) return menu::menu_set_active();
  if (!social::requireConnection(deployment().facebookWebHost)) return;
  if (!isActive_) return menu::menu_set_active();

  const FunctionObj onComplete([this] {
    refreshStateButton();
    menu::menu_set_active();
  });
  G_facebookConnect->loginToFacebook(
      {.onComplete = onComplete, .onFail = FunctionObj(menu::menu_set_active), .askFriends = true});
}
