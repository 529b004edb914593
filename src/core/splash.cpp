/*
 * Covers the screen with a black backdrop, two logos and a progress bar while the game starts.
 * `setProgress` widens the bar, and one of two exits then ends the splash: `leaveForMainMenu`
 * animates each part by itself, while `fadeOut` fades the whole group at once. Both remove the
 * splash when they finish.
 */
#include "core/splash.h"

#include "core/support/animation.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "state/records.h"

namespace {

constexpr Point TITLE_SIZE{256, 76};
constexpr double TITLE_LIFT = 3.5;
constexpr Point MAKER_SIZE{128, 71};
constexpr double MAKER_LIFT = 42;

constexpr double BAR_HEIGHT = 2;
constexpr double BAR_EXIT_HEIGHT = 20;
constexpr double BAR_STEP_TIME = 100;
constexpr double BAR_EXIT_DELAY = 100;

constexpr double BACKDROP_FADE_TIME = 1000;
constexpr double FADE_TIME = 500;
// The main menu fades its own logo in after the same delay, so that the two read as one.
constexpr double LOGO_DELAY = 450;

}  // namespace

Splash::Splash() {
  backdrop_ = insert(support::newScreenRect(BLACK));

  titleLogo_ = insert(display::newImageRect("images/logo.png", TITLE_SIZE.x, TITLE_SIZE.y));
  titleLogo_->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT / 2 - TITLE_LIFT});

  makerLogo_ = insert(display::newImageRect("images/tessovar.png", MAKER_SIZE.x, MAKER_SIZE.y));
  makerLogo_->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT - MAKER_LIFT});
  makerLogo_->blendMode = BlendMode::Add;

  progressBar_ = insert(display::newRect({CONTENT_WIDTH / 2, CONTENT_HEIGHT}, 0, BAR_HEIGHT));
  // The lower edge stays on the bottom of the screen, so the bar grows upwards when its height
  // changes.
  progressBar_->anchorY = 1;
}

void Splash::setProgress(double fraction) {
  // The bar is centred and widens to both sides; 0.5 covers the middle half of the screen.
  support::animate(progressBar_, {.width = fraction * CONTENT_WIDTH, .time = BAR_STEP_TIME});
}

void Splash::leaveForMainMenu() {
  // This fade must stay the longest, since its end removes the splash with all its parts. It takes
  // 1000, while the logos finish at 450 + 500 = 950 and the bar at 600.
  support::animate(backdrop_, {.alpha = 0,
                               .time = BACKDROP_FADE_TIME,
                               .easing = easing::inOutQuad,
                               .onComplete = [splash = Ref(this)] { support::remove(splash); }});
  support::animate(titleLogo_, {.y = menu::gameLogo_position(),
                                .alpha = 0,
                                .time = FADE_TIME,
                                .delay = LOGO_DELAY,
                                .easing = easing::inOutQuad});
  support::animate(makerLogo_, {.alpha = 0, .time = FADE_TIME, .delay = LOGO_DELAY});
  // Runs beside the bar's last step, which may still be under way.
  transition::to(
      progressBar_,
      {.alpha = 0, .height = BAR_EXIT_HEIGHT, .time = FADE_TIME, .delay = BAR_EXIT_DELAY});
}

void Splash::fadeOut() {
  support::animateThenRemove(this, {.alpha = 0, .time = FADE_TIME, .easing = easing::inOutQuad});
}
