/*
 * Shows an animated character on a dais that slides up into the store, plays a random idle when
 * touched and sinks away at the end. The constructor leaves it transparent and below the screen,
 * show dresses and animates it, and hide removes it after the slide.
 */
#include "shop/store/character_preview.h"

#include "core/support/animation.h"
#include "gameplay/items.h"
#include "platform/display/display.h"
#include "platform/host/host.h"
#include "state/records.h"

namespace megastore {
namespace {

// From the bottom of the screen.
constexpr double START_Y = 85;
constexpr double SHOWN_Y = -42;
constexpr double GONE_Y = 100;

constexpr Point DAIS_SIZE{190, 70};
constexpr double DAIS_Y = 7;

constexpr double SLIDE_TIME = 150;
constexpr double SINK_DELAY = 50;
constexpr double FIRST_IDLE_TIME = 500;
constexpr double IDLE_INTERVAL = 1000;

}  // namespace

CharacterPreview::CharacterPreview()
    : figure_(playerClass::createSpineRepresentation(1)), nextIdleTime_(FIRST_IDLE_TIME) {
  insert(display::newImageRect("images/store_dais.png", DAIS_SIZE.x, DAIS_SIZE.y))->y = DAIS_Y;
  insert(figure_.skeleton);
  setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT + START_Y});
  alpha = 0;
  figure_.skeleton->controlName = "preview";
  figure_.skeleton->setTouchListener([this](const TouchEvent& event) {
    randomIdleAnim(event.time);
    return true;
  });
}

void CharacterPreview::show() {
  gameSupport::dressCharacter();
  figure_.animation->setAnimation("stand", true);
  // Poses the figure once before it becomes visible; the frame subscription then advances it by
  // one frame's time at each step.
  playerClass::updateSpineAnimation(figure_);
  // The callback uses `this`, so the subscription is kept and cancelled in onRemoved. Until then
  // the figure also keeps moving while it sinks.
  frame_ = events::onFrame(
      [this] { playerClass::updateSpineAnimation(figure_, 1.0 / host::FRAMES_PER_SECOND); });
  support::animate(
      this,
      {.y = CONTENT_HEIGHT + SHOWN_Y, .alpha = 1, .time = SLIDE_TIME, .easing = easing::inOutQuad});
}

void CharacterPreview::hide() {
  support::animateThenRemove(
      this, {.y = CONTENT_HEIGHT + GONE_Y, .alpha = 0, .time = SLIDE_TIME, .delay = SINK_DELAY});
}

void CharacterPreview::randomIdleAnim(double time) {
  // Limits how often touches start a trick: one at time 3000 blocks the next until after 4000.
  if (time <= nextIdleTime_) return;
  playerClass::playRandomIdle(figure_);
  nextIdleTime_ = time + IDLE_INTERVAL;
}

}  // namespace megastore
