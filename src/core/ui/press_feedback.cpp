#include "core/ui/press_feedback.h"

#include <memory>

#include "core/support/animation.h"
#include "gameplay/sound.h"
#include "screens/menu.h"

namespace support {
namespace {

constexpr double PRESSED_SCALE = 1.2;
constexpr double SCALE_TIME = 100;

bool isInside(Point point, const Bounds& bounds) {
  return point.x > bounds.xMin && point.x < bounds.xMax && point.y > bounds.yMin &&
         point.y < bounds.yMax;
}

// Follows the one finger that holds a control.
class Press {
 public:
  explicit Press(PressParams params) : params_(std::move(params)) {}

  bool onTouch(const TouchEvent& event) {
    // Something else took the focus away, so the end of that touch never came here.
    if (finger_ && events::focus() != event.target) abandon(event);

    if (finger_) {
      if (event.id == finger_) follow(event);
      return true;
    }
    if (!isEnabled(event)) return !params_.passesTouchesWhenDisabled;
    if (event.phase == TouchEvent::Phase::Began) begin(event);
    return true;
  }

 private:
  bool isEnabled(const TouchEvent& event) const {
    return !params_.isEnabled || params_.isEnabled(event);
  }

  // A key or a timer has begun something else under the finger, and the control may be behind it.
  bool isOvertaken() const { return lockClosings_ != menu::lockClosings(); }

  void begin(const TouchEvent& event) {
    const Ref<Node>& shown = params_.shown;
    if (!restingScale_) restingScale_ = {shown->xScale, shown->yScale};
    removeTransition(shown);
    scaleTo(PRESSED_SCALE);
    finger_ = event.id;
    lockClosings_ = menu::lockClosings();
    events::setFocus(event.target);
    invokeIfSet(params_.onPress);
  }

  void follow(const TouchEvent& event) {
    switch (event.phase) {
      case TouchEvent::Phase::Began: break;
      case TouchEvent::Phase::Moved:
        if (!isInside(event.position(), event.target->contentBounds())) abandon(event);
        break;
      case TouchEvent::Phase::Ended:
        isEnabled(event) && !isOvertaken() ? act(event) : abandon(event);
        break;
      case TouchEvent::Phase::Cancelled: abandon(event); break;
    }
  }

  void act(const TouchEvent& event) {
    letGo(event);
    gameSupport::playSound(sounds.buttonClickSound);
    invokeIfSet(params_.onRelease);
  }

  void abandon(const TouchEvent& event) {
    letGo(event);
    invokeIfSet(params_.onLeave);
  }

  void letGo(const TouchEvent& event) {
    finger_.reset();
    scaleTo(1);
    if (events::focus() == event.target) events::setFocus(nullptr);
  }

  // Replaces only its own tween: the control may have begun to slide away under the finger, and
  // the end of that slide is what opens the menu input lock again.
  void scaleTo(double factor) {
    transition::cancel(tween_);
    tween_ = transition::to(params_.shown, {.xScale = restingScale_->x * factor,
                                            .yScale = restingScale_->y * factor,
                                            .time = SCALE_TIME,
                                            .easing = easing::outQuad});
  }

  PressParams params_;
  std::optional<Point> restingScale_;
  std::optional<int> finger_;
  int lockClosings_ = 0;
  TweenHandle tween_;
};

}  // namespace

void makePressable(const Ref<Node>& node, PressParams params) {
  node->controlName = params.name;
  if (!params.shown) params.shown = node;
  node->setTouchListener([press = std::make_shared<Press>(std::move(params))](const auto& event) {
    return press->onTouch(event);
  });
}

bool whileMenuActive(const TouchEvent&) { return menu::isMenuActive(); }

}  // namespace support
