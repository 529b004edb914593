/*
 * Turns touches on twelve keys into one number from 0 to 999999. Every key reports to the same
 * handler, which follows a single finger from press to release and then passes the key's value on,
 * to be appended as a digit, to drop the last digit or to confirm. Confirming a number other than
 * zero locks the pad for good, so the callback runs at most once.
 */
#include "shop/gate/keypad.h"

#include <fmt/format.h>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"

namespace parentalCheck {
namespace {

// Both lie outside 0 to 9, so one value tells what a key shows and what it does.
constexpr int BACK = -1;
constexpr int CONFIRM = 1000;
constexpr int LARGEST_NUMBER = 999999;
constexpr int LAYOUT[][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {BACK, 0, CONFIRM}};

constexpr double DISPLAY_Y = -114;
constexpr Point FIELD_SIZE{172, 36};
constexpr Point FIRST_KEY{-66, -62};
constexpr Point KEY_SPACING{66, 55};

constexpr double DISC_RADIUS = 20;
constexpr Color DISC_COLOR{0.3, 0.33, 0.7};
constexpr double GLOW_SIZE = 60;
constexpr Color RESTING_GLOW = Color::grey(0.25);
constexpr double CONFIRM_ICON_SCALE = 0.8;

constexpr double HELD_DISC_ALPHA = 0.1;
constexpr double PRESS_TIME = 100;
constexpr double PRESS_DELAY = 1;
constexpr double RELEASE_TIME = 200;
constexpr double RELEASE_DELAY = 50;

}  // namespace

// A dark disc over a glow that lights up under the finger.
class Keypad::Key : public Group {
 public:
  const int value;

  explicit Key(int keyValue) : value(keyValue) {
    glow_ = insert(support::newImageRectFromSprite(menu_SS, "icon_time_sun", GLOW_SIZE, GLOW_SIZE));
    glow_->blendMode = BlendMode::Add;
    glow_->fillColor = RESTING_GLOW;
    disc_ = insert(display::newCircle({}, DISC_RADIUS));
    disc_->blendMode = BlendMode::Multiply;
    disc_->fillColor = DISC_COLOR;
    addLabel();
  }

  // The disc darkens the glow below it by multiplying; fading it to 0.1 lets the whitened glow
  // through.
  void light() {
    glow_->fillColor = WHITE;
    support::animate(disc_, {.alpha = HELD_DISC_ALPHA,
                             .time = PRESS_TIME,
                             .delay = PRESS_DELAY,
                             .easing = easing::outQuad});
  }

  void dim() {
    glow_->fillColor = RESTING_GLOW;
    support::animate(disc_, {.alpha = 1, .time = RELEASE_TIME, .delay = RELEASE_DELAY});
  }

  // Measured on the glow, 60 wide, and not on the disc, 40 across, so a finger may slip slightly
  // off the disc and still hold the key.
  bool isUnder(const TouchEvent& event) const {
    return glow_->coversPoint(glow_->contentToLocal(event.position()));
  }

 private:
  void addLabel() {
    if (value == CONFIRM) {
      controlName = "key.confirm";
      insert(sprites::newSprite(menu_SS, "icon_yes"))->setScale(CONFIRM_ICON_SCALE);
    } else if (value == BACK) {
      controlName = "key.back";
      insert(bmf::newString(font1, "<"))->setScale(fontScaleBig);
    } else {
      controlName = fmt::format("key.{}", value);
      insert(bmf::newString(font_numbers, std::to_string(value)));
    }
  }

  Ref<Shape> glow_;
  Ref<Shape> disc_;
};

Keypad::Keypad(std::function<void(int number)> onConfirm) : onConfirm_(std::move(onConfirm)) {
  insert(support::newModalBox());
  const auto field = insert(
      support::newImageRectFromSprite(menu_SS, "line_background2x", FIELD_SIZE.x, FIELD_SIZE.y));
  field->y = DISPLAY_Y;
  field->fillColor = DISC_COLOR;
  field->blendMode = BlendMode::Multiply;
  display_ = insert(bmf::newString(font_numbers, ""));
  display_->setScale(fontScaleBigScore);
  display_->y = DISPLAY_Y;
  setNumber(0);

  // The columns fall at x = -66, 0 and 66, the rows at y = -62, -7, 48 and 103.
  Point place = FIRST_KEY;
  for (const auto& row : LAYOUT) {
    for (const int value : row) {
      const auto key = insert(makeRef<Key>(value));
      key->setPosition(place);
      key->setTouchListener([this, key](const TouchEvent& event) {
        onKeyTouch(*key, event);
        return true;
      });
      place.x += KEY_SPACING.x;
    }
    place = {FIRST_KEY.x, place.y + KEY_SPACING.y};
  }
}

void Keypad::onKeyTouch(Key& key, const TouchEvent& event) {
  using enum TouchEvent::Phase;
  // Something else took the focus away, so the end of that touch never came here.
  if (held_ && events::focus() != held_) letGo();

  if (!held_) {
    if (event.phase != Began || isLocked_) return;
    held_ = &key;
    finger_ = event.id;
    key.light();
    events::setFocus(&key);
  } else if (event.id == finger_ && (event.phase != Moved || !key.isUnder(event))) {
    // Sliding off the key or a cancelled touch only lets go; the value counts when the finger
    // lifts. The key is released first, so none is held when the callback runs.
    letGo();
    if (event.phase == Ended && !isLocked_) enter(key.value);
  }
}

// Needs a held key. The focus is cleared only while that key has it, so a new owner keeps it.
void Keypad::letGo() {
  if (events::focus() == held_) events::setFocus(nullptr);
  std::exchange(held_, nullptr)->dim();
}

void Keypad::enter(int value) {
  if (value == BACK) {
    setNumber(number_ / 10);
  } else if (value != CONFIRM) {
    // With 12 shown, 3 gives 123; a digit that would make a seventh place is ignored.
    if (const int longer = number_ * 10 + value; longer <= LARGEST_NUMBER) setNumber(longer);
  } else if (number_ != 0) {
    // Locked before the callback, so no further key press can begin while the answer is handled.
    lock();
    onConfirm_(number_);
  }
}

void Keypad::setNumber(int number) {
  number_ = number;
  display_->setText(fmt::format(" {} ", number));
}

}  // namespace parentalCheck
