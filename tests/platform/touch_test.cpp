/*
 * Sends touches through the dispatcher and checks who hears them, in which order and until when.
 * Overlapping buttons and a screen-wide listener append letters to one shared string, which send()
 * returns and empties, so each expectation covers a single touch event. Hit testing, focus, the
 * overlay, taps and removal during dispatch are covered this way, and the last tests turn to
 * timing and to frame listeners.
 */
#include "platform/display/screen.h"
#include "platform/input/dispatch.h"
#include "platform/motion/timer.h"
#include "support/drawing_fixture.h"

namespace {

using Phase = TouchEvent::Phase;

// Every listener writes its letter, so that a touch spells out the road it took.
class Touches : public DrawingTest {
 protected:
  TouchListener writes(char letter, bool takes = false) {
    return [this, letter, takes](const TouchEvent&) {
      heard += letter;
      return takes;
    };
  }

  // Every button covers 40 to 60 on both axes, so they overlap and only their order and their
  // answers decide who hears a touch.
  Ref<Rect> button(char letter, bool takes = false) {
    Ref<Rect> rect = display::newRect(CENTRE, 20, 20);
    rect->setTouchListener(writes(letter, takes));
    return rect;
  }

  std::string send(Phase phase = Phase::Began, Point position = CENTRE, int finger = 1) {
    events::dispatchTouch(phase, finger, position);
    // Empties the string while returning it, so that letters never carry over to the next call.
    return std::exchange(heard, {});
  }

  std::string heard;
  Subscription screenWide = events::onTouch(writes('S'));
};

TEST_F(Touches, GoTopDownAndBubbleUntilTaken) {
  const auto bottom = button('b');
  const auto group = display::newGroup();
  group->setTouchListener(writes('G'));
  group->insert(button('1'));
  group->insert(button('2'));
  coverScreen(WHITE);
  // The topmost child comes first, then its sibling, their group, the button below and at last the
  // screen-wide listener. The cover on top has no listener and blocks nothing.
  EXPECT_EQ(send(), "21GbS");
  EXPECT_EQ(send(Phase::Began, {5, 5}), "S");

  group->setTouchListener(writes('G', true));
  EXPECT_EQ(send(), "21G");
}

TEST_F(Touches, ReachHiddenNodesOnlyWhenHitTestableAndNeverUnderAnInvisibleGroup) {
  const auto group = display::newGroup();
  const auto rect = group->insert(button('r', true));
  rect->isVisible = false;
  EXPECT_EQ(send(), "S");
  rect->isHitTestable = true;
  EXPECT_EQ(send(), "r");

  rect->isVisible = true;
  group->alpha = 0;
  // Transparency hides a node from touches only if it is not hit-testable, but an invisible group
  // shuts out its children regardless.
  EXPECT_EQ(send(), "r");
  rect->isHitTestable = false;
  EXPECT_EQ(send(), "S");

  rect->isHitTestable = true;
  group->isVisible = false;
  EXPECT_EQ(send(), "S");
}

TEST_F(Touches, FollowTheShapeAsItIsDrawn) {
  const auto rect = button('r', true);
  rect->rotation = 45;
  // Turned by 45 degrees, the square reaches 14.1 along the axes, so 13 to the side is inside. At
  // (59, 59) the offsets add up to 18, beyond that reach, although the unturned square would
  // contain the point.
  EXPECT_EQ(send(Phase::Began, {63, 50}), "r");
  EXPECT_EQ(send(Phase::Began, {59, 59}), "S");
  rect->setScale(0);
  EXPECT_EQ(send(), "S");

  display::newCircle(CENTRE, 10)->setTouchListener(writes('c', true));
  EXPECT_EQ(send(Phase::Began, {59, 50}), "c");
  // The point is 12.7 from the centre, outside the radius of 10 but inside the circle's bounding
  // box.
  EXPECT_EQ(send(Phase::Began, {59, 59}), "S");
}

TEST_F(Touches, OfEveryFingerGoToTheFocus) {
  const auto focused = button('f');
  button('t', true);
  events::setFocus(focused.get());
  // A second finger far outside the button still goes to the focus, and to nobody after it,
  // although the listener did not take the touch.
  EXPECT_EQ(send(Phase::Began, {0, 0}, 2), "f");
  // A focus without a listener still keeps the touch from the button above it; only removing the
  // node ends the focus.
  focused->setTouchListener(nullptr);
  EXPECT_EQ(send(), "S");
  focused->removeSelf();
  EXPECT_EQ(send(), "t");
}

TEST_F(Touches, ThatBeginOnTheOverlayNeverReachTheStage) {
  const auto dialog = display::overlay()->insert(button('d', true));
  events::setFocus(button('g').get());
  EXPECT_EQ(send(), "d");
  dialog->removeSelf();
  // The finger went down on the overlay, so its release is dropped once the dialog is gone, even
  // though the stage has a focus. The next touch starts afresh.
  EXPECT_EQ(send(Phase::Ended), "");
  EXPECT_EQ(send(), "g");
}

TEST_F(Touches, SkipANodeThatAnEarlierListenerRemoved) {
  const auto below = button('b');
  button('t')->setTouchListener([below](const TouchEvent& event) {
    // Both nodes go while the touch is still on its way. Their listeners go with them, leaving
    // only the screen-wide one.
    event.target->removeSelf();
    below->removeSelf();
    return false;
  });
  EXPECT_EQ(send(), "S");
  EXPECT_EQ(events::listenerCount(), 1);
}

TEST_F(Touches, MakeATapOnlyWhenTheFingerStaysPut) {
  button('t', true)->setTapListener([this](const TapEvent&) {
    heard += '!';
    return true;
  });
  send();
  EXPECT_EQ(send(Phase::Ended, {52, 50}), "t!");
  send();
  // The finger returns to the centre before it lifts, so what rules out the tap is the movement in
  // between, not the distance at the end.
  send(Phase::Moved, {90, 50});
  EXPECT_EQ(send(Phase::Ended), "t");
  send();
  EXPECT_EQ(send(Phase::Cancelled), "t");
}

TEST_F(Touches, KeepTheClockOfFramesAndTimers) {
  double frameTime = -1;
  const Subscription frames = events::onFrame([&] { frameTime = host::now(); });
  step(7);
  double touchTime = -1;
  double firedAt = -1;
  // Assigning replaces the fixture's own listener, whose subscription ends here.
  screenWide = events::onTouch([&](const TouchEvent& event) {
    touchTime = event.time;
    timer::performWithDelay(50, [&] { firedAt = host::now(); });
    return true;
  });
  send();
  // A touch between frames carries the time of the last frame, so a timer started from it counts
  // from the same clock.
  EXPECT_EQ(touchTime, frameTime);
  wait(50);
  EXPECT_NEAR(firedAt, touchTime + 50, 1e-6);
}

using Listeners = EngineTest;

TEST_F(Listeners, MayComeAndGoInsideAnEvent) {
  std::string heard;
  Subscription first;
  Subscription second;
  first = events::onFrame([&] {
    second.cancel();
    // Replaces the listener that is running, which must still finish and write its 'a'. The new
    // one waits for the next event, and the cancelled second one is skipped at once.
    first = events::onFrame([&] { heard += 'n'; });
    heard += 'a';
  });
  second = events::onFrame([&] { heard += 'b'; });
  step();
  EXPECT_EQ(heard, "a");
  step();
  EXPECT_EQ(heard, "an");
}

}  // namespace
