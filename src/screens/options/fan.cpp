/*
 * Builds the shade, the bar and the buttons in their folded state and moves them with tweens.
 * Everything but the shade hangs in a group whose origin is the bottom right corner of the screen,
 * so (0, 0) is the folded place of each button. `open` and `close` each report their end once,
 * through a single tween. Closing leaves the buttons transparent and `open` does not undo that, so
 * a fan serves for one opening.
 */
#include "screens/options/fan.h"

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "state/records.h"

namespace {

constexpr double BAR_SIZE = 150;
// Comes to 129.75, which puts the centres of the buttons near the outer part of the bar.
constexpr double RADIUS = 0.865 * BAR_SIZE;
constexpr double FOLDED_SCALE = 0.01;

constexpr double SHADE_FADE_TIME = 200;
constexpr double FLY_OUT_TIME = 150;
constexpr double UNFOLD_TIME = 200;
constexpr double FLY_BACK_TIME = 250;
// The longest of the closing times, so nothing still moves when the bar reports the end.
constexpr double FOLD_TIME = 255;

}  // namespace

Fan::Fan(std::vector<ButtonParams> buttons, Action onShadeTouch) {
  modalBg_ = insert(support::newModalShade(OPTIONS_SHADE));
  modalBg_->alpha = 0;
  modalBg_->isHitTestable = true;
  modalBg_->setTouchListener([onTouch = std::move(onShadeTouch)](const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began) onTouch();
    // The touch is taken in every phase, so nothing behind the shade reacts.
    return true;
  });

  const auto corner = insert(display::newGroup());
  corner->setPosition({CONTENT_WIDTH, CONTENT_HEIGHT});
  optionsBar_ = corner->insert(display::newImageRect("images/options_bar.png", BAR_SIZE, BAR_SIZE));
  // Anchored at its own bottom right, so it grows out of the corner.
  optionsBar_->setAnchor(1, 1);
  optionsBar_->setScale(FOLDED_SCALE);

  for (ButtonParams& params : buttons) {
    params.scale = BUTTON_SCALE;
    params.iconScale = ICON_SCALE;
    buttons_.push_back(corner->insert(newButton(std::move(params))));
  }
}

void Fan::open(Action onOpen) {
  const int count = static_cast<int>(buttons_.size());
  int index = 0;
  for (const Ref<Button>& button : buttons_) {
    // Places count from 1. Of four buttons the fourth carries `onOpen`, which comes after 150 ms,
    // while the bar is still unfolding.
    const Point place = support::getCirclePosition(count, ++index, RADIUS);
    support::animate(button, {.x = place.x,
                              .y = place.y,
                              .time = FLY_OUT_TIME,
                              .easing = easing::outCirc,
                              .onComplete = index == count ? onOpen : nullptr});
  }
  support::animate(modalBg_, {.alpha = 1, .time = SHADE_FADE_TIME});
  support::animate(optionsBar_, {.scale = 1, .time = UNFOLD_TIME, .easing = easing::outBack});
}

void Fan::close(Action onClosed) {
  for (const Ref<Button>& button : buttons_) {
    support::animate(
        button, {.x = 0, .y = 0, .alpha = 0, .time = FLY_BACK_TIME, .easing = easing::outCirc});
  }
  support::animate(modalBg_, {.alpha = 0, .time = SHADE_FADE_TIME});
  support::animate(optionsBar_, {.scale = FOLDED_SCALE,
                                 .time = FOLD_TIME,
                                 .easing = easing::outCirc,
                                 .onComplete = std::move(onClosed)});
}

void Fan::updateButtons() {
  for (const Ref<Button>& button : buttons_) button->buttonUpdate();
}
