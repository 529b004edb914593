// The system's plain button.
#include <memory>

#include "platform/display/display.h"
#include "platform/native/theme.h"
#include "platform/native/widgets.h"

namespace native {
namespace {

constexpr double CORNER_RADIUS = 9;
constexpr double LABEL_MARGIN = 6;
constexpr double PRESSED_SHADE = 0.7;
constexpr double FLASH_TIME = 300;

// The shade climbs from 0.7 of the accent colour back to the full colour. The handle kept on the
// face lets a second touch within 300 ms stop the first flash; otherwise both tweens would paint
// the same box.
void flash(const Ref<Group>& face) {
  transition::cancel(face->transition);
  face->transition = transition::value(
      {.from = PRESSED_SHADE,
       .to = 1,
       .time = FLASH_TIME,
       .easing = easing::inQuad,
       .onUpdate = [face](double shade) { theme::paint(*face, theme::ACCENT * shade); }});
}

}  // namespace

Ref<Group> newButton(const std::string& label, double width, double height, double fontSize,
                     Action onRelease) {
  auto button = display::newGroup();
  auto face = button->insert(theme::newRoundedBox(width, height, CORNER_RADIUS, theme::ACCENT));
  auto caption = button->insert(theme::newLabel(label, fontSize, theme::INK));
  theme::shrinkToFit(*caption, width - 2 * LABEL_MARGIN, height);

  // The touch that brought the button up also ends in a tap, which must not press it.
  auto wasTouched = std::make_shared<bool>(false);
  // Returns false even for the touch it uses, so that a scroll view around the button can still
  // follow the finger.
  button->setTouchListener([face, wasTouched](const TouchEvent& event) {
    if (event.phase != TouchEvent::Phase::Began) return false;
    *wasTouched = true;
    flash(face);
    return false;
  });
  // Reading the flag also clears it, so one touch allows one press. A tap without a touch of its
  // own is consumed but does nothing.
  button->setTapListener([wasTouched, onRelease = std::move(onRelease)](const TapEvent&) {
    if (std::exchange(*wasTouched, false)) invokeIfSet(onRelease);
    return true;
  });
  return button;
}

}  // namespace native
