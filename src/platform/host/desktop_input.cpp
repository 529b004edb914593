/*
 * Window events become the touches, key presses and text that the engine takes. handle() acts on
 * each event as it comes, except that wheel notches pile up until advancePinch() plays them as a
 * two-finger gesture ahead of a step. Both share the last pointer position and the state of the
 * left button.
 */
#include "platform/host/desktop_input.h"

#include <algorithm>

#include "platform/display/display.h"
#include "platform/native/system_input.h"

namespace {

using Phase = TouchEvent::Phase;

// Touch-screen fingers are numbered from 10 upwards, which leaves these ids to the mouse and the
// pinch.
constexpr int MOUSE_FINGER = 1;
constexpr int LEFT_PINCH_FINGER = 2;
constexpr int RIGHT_PINCH_FINGER = 3;

// With at most 3 notches of 9, a pinch ends with a reach between 40 - 27 = 13 and 40 + 27 = 67, so
// its fingers never meet or cross.
constexpr double PINCH_REACH = 40;
constexpr double REACH_PER_NOTCH = 9;
constexpr double MOST_NOTCHES_PER_PINCH = 3;
constexpr double SCROLL_PER_NOTCH = 90;

struct NamedKey {
  SDL_Keycode code;
  const char* name;
};

constexpr NamedKey NAMED_KEYS[] = {{SDLK_ESCAPE, "back"},
                                   {SDLK_AC_BACK, "back"},
                                   {SDLK_VOLUMEUP, "volumeUp"},
                                   {SDLK_VOLUMEDOWN, "volumeDown"}};

bool isInContentArea(Point point) {
  return point.x >= 0 && point.x <= display::contentWidth() && point.y >= 0 &&
         point.y <= display::contentHeight();
}

}  // namespace

// Window events go first, since regaining the focus is what ends a suspension. The check after
// them also drops the rest of the input while suspended.
void DesktopInput::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) engine_.quit();
  if (event.type == SDL_WINDOWEVENT) handleWindow(event.window);
  if (engine_.isSuspended()) return;

  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Followed with the button up too, because the wheel pinches around this point.
      pointer_ = window_.pointToContent(event.motion.x, event.motion.y);
      if (isButtonDown_) touch(Phase::Moved, MOUSE_FINGER, pointer_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT:
      // Text that no text box takes is a key press instead, with the text as the key's name.
      if (!engine_.type(event.text.text)) engine_.pressKey(event.text.text);
      break;
    default: break;
  }
}

// The fingers are cancelled, never lifted, so that a pinch over a button does not press it.
void DesktopInput::advancePinch() {
  if (pinchReach_) movePinch(Phase::Cancelled, *std::exchange(pinchReach_, std::nullopt));
  const double notches =
      std::clamp(std::exchange(wheelNotches_, 0), -MOST_NOTCHES_PER_PINCH, MOST_NOTCHES_PER_PINCH);
  // The notches are already used up here, so turning the wheel during a drag or over a bar does
  // not cause a pinch later.
  if (notches == 0 || isButtonDown_ || !isInContentArea(pointer_)) return;
  pinchReach_ = PINCH_REACH + notches * REACH_PER_NOTCH;
  movePinch(Phase::Began, PINCH_REACH);
  movePinch(Phase::Moved, *pinchReach_);
}

void DesktopInput::handleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
    // suspend() cancels the engine's fingers, so they are forgotten here as well. A release that
    // arrives later finds no finger and is dropped.
    isButtonDown_ = false;
    fingerIds_.clear();
    engine_.suspend();
  } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
             event.event == SDL_WINDOWEVENT_RESTORED) {
    engine_.resume();
  }
}

void DesktopInput::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  isButtonDown_ = event.state == SDL_PRESSED;
  pointer_ = window_.pointToContent(event.x, event.y);
  touch(isButtonDown_ ? Phase::Began : Phase::Ended, MOUSE_FINGER, pointer_);
}

void DesktopInput::handleFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  if (event.type == SDL_FINGERDOWN) fingerIds_[event.fingerId] = nextFingerId_++;
  const auto finger = fingerIds_.find(event.fingerId);
  if (finger == fingerIds_.end()) return;

  // SDL gives finger positions as shares of the window, from 0 to 1, unlike those of the mouse.
  const Point position = window_.shareToContent({event.x, event.y});
  if (event.type == SDL_FINGERUP) {
    touch(Phase::Ended, fingerIds_.extract(finger).mapped(), position);
  } else {
    touch(event.type == SDL_FINGERDOWN ? Phase::Began : Phase::Moved, finger->second, position);
  }
}

void DesktopInput::handleWheel(const SDL_MouseWheelEvent& event) {
  if (native::scrollBy(event.preciseY * SCROLL_PER_NOTCH) || native::isDialogOpen()) return;
  wheelNotches_ += event.preciseY;
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  // Backspace and Enter repeat while held; the named keys below count once.
  if (code == SDLK_BACKSPACE) engine_.pressKey(native::DELETE_KEY);
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) engine_.type("\n");
  const auto* key = std::ranges::find(NAMED_KEYS, code, &NamedKey::code);
  if (key != std::end(NAMED_KEYS) && !event.repeat) engine_.pressKey(key->name);
}

// The black bars beside the content area are not part of the screen.
void DesktopInput::touch(Phase phase, int id, Point position) {
  if (phase != Phase::Began || isInContentArea(position)) engine_.touch(phase, id, position);
}

void DesktopInput::movePinch(Phase phase, double reach) {
  // Moved in from the edges, so that both fingers come down on the screen.
  const double x = std::clamp(pointer_.x, PINCH_REACH, display::contentWidth() - PINCH_REACH);
  engine_.touch(phase, LEFT_PINCH_FINGER, {x - reach, pointer_.y});
  engine_.touch(phase, RIGHT_PINCH_FINGER, {x + reach, pointer_.y});
}
