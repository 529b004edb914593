/*
 * Sends touches to one button and checks when it acts, when it lets go and how it treats the menu
 * lock. The fixture opens the lock for each test, and the button's action counts up releases.
 * Tests in which a touch must come to nothing end with expectAtRestAndUnused.
 */
#include "core/ui/button.h"

#include "core/core_fixture.h"
#include "core/support/animation.h"
#include "screens/menu.h"

namespace {

using enum TouchEvent::Phase;

constexpr Point INSIDE{160, 200};
constexpr Point OUTSIDE{10, 10};
constexpr double RESTING_SCALE = 0.8;

class ButtonTest : public CoreTest {
 protected:
  ButtonTest() { menu::menu_set_active(); }

  void touch(TouchEvent::Phase phase, Point point = INSIDE, int finger = 1) {
    engine->touch(phase, finger, point);
    wait(150);
  }

  // Opens the lock and taps elsewhere before counting, so that a button that still held on to the
  // touch would give itself away.
  void expectAtRestAndUnused() {
    EXPECT_EQ(events::focus(), nullptr);
    EXPECT_DOUBLE_EQ(button->xScale, RESTING_SCALE);
    menu::menu_set_active();
    tap(OUTSIDE);
    EXPECT_EQ(releases, 0);
  }

  int releases = 0;
  Ref<Button> button = newButton({.x = INSIDE.x,
                                  .y = INSIDE.y,
                                  .scale = RESTING_SCALE,
                                  .icon = "icon_yes",
                                  .menuCheck = true,
                                  .eventOnRelease = [this] { ++releases; }});
};

TEST_F(ButtonTest, GrowsThenActsOnceAndClosesTheLock) {
  touch(Began);
  EXPECT_DOUBLE_EQ(button->xScale, RESTING_SCALE * 1.2);
  touch(Ended);
  EXPECT_EQ(takeOutputs(host::OutputKind::Sound).size(), 1);
  EXPECT_FALSE(menu::isMenuActive());

  // The lock is closed since the first release, so this press neither grows the button nor fires
  // it again.
  touch(Began);
  EXPECT_DOUBLE_EQ(button->xScale, RESTING_SCALE);
  touch(Ended);
  EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, LeavingDisarmsItForTheRestOfTheTouch) {
  touch(Began);
  touch(Moved, OUTSIDE);
  // Coming back inside before the release must not arm the button again.
  touch(Moved);
  touch(Ended);
  expectAtRestAndUnused();
}

TEST_F(ButtonTest, ACancelledTouchLetsGo) {
  touch(Began);
  touch(Cancelled);
  expectAtRestAndUnused();
}

TEST_F(ButtonTest, ALockClosedHalfWayLetsGoWithoutStoppingTheSlideThatClosedIt) {
  touch(Began);
  menu::menu_set_inactive();
  // The slide moves the pressed button itself and opens the lock when it completes. Letting go
  // must leave it running: its 100 end within the 150 that touch waits, and if it were cancelled
  // the lock would stay closed.
  support::animate(button, {.y = 300, .time = 100, .onComplete = menu::menu_set_active});
  touch(Ended);
  EXPECT_TRUE(menu::isMenuActive());
  expectAtRestAndUnused();
}

TEST_F(ButtonTest, OnlyTheFingerThatPressedItCanFireIt) {
  touch(Began);
  touch(Began, OUTSIDE, 2);
  touch(Ended, OUTSIDE, 2);
  EXPECT_EQ(releases, 0);
  touch(Ended);
  EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, EveryVariantStaysBetweenTheIconAndTheEdge) {
  for (const int language : {0, 2}) {
    optionValues.languageId = language;
    const auto row = newButton({.text = {"On", "A very long word indeed"},
                                .icon = {"icon_yes", "icon_no"},
                                .color = {ButtonColor::Green, ButtonColor::Red},
                                .iconScale = 0.72,
                                .textOffset = 15});
    const Ref<Node> text = row->children().back();
    // child counts from 1, so this is the last but one, just before the text.
    const Ref<Node> icon = row->child(row->numChildren() - 1);
    EXPECT_EQ(text->x, 15);

    // Variants count from 0, so this picks the long text and icon_no.
    row->buttonUpdate(1);
    EXPECT_EQ(text->shownText(), "A very long word indeed");
    EXPECT_EQ(refCast<Sprite>(icon)->sequence(), "icon_no");
    EXPECT_GT(text->contentBounds().xMin, icon->contentBounds().xMax);
    EXPECT_LT(text->contentBounds().xMax, row->backgroundObj->contentBounds().xMax);
  }
}

}  // namespace
