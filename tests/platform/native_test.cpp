/*
 * Plays the user against the built-in dialogs, text box and scroll view, finding controls by name
 * as the driver does and sending touches and keys through the engine. Dialog buttons are named
 * native.1, native.2 and so on, and their answers reach the callbacks in a later step. What would
 * leave the game, such as a link or a share, is read back with takeOutputs().
 */
#include "platform/native/native.h"

#include <gmock/gmock.h>

#include "drive/screen_reader.h"
#include "platform/display/display.h"
#include "platform/native/system_input.h"
#include "platform/native/widgets.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using Phase = TouchEvent::Phase;

class NativeTest : public EngineTest {
 protected:
  // value() throws if no control of that name is on the screen, so a wrong name ends the test
  // here.
  void press(const char* name) { tap(drive::findControl(name).value().centre()); }

  void drag(Point from, Point to) {
    engine->touch(Phase::Began, 1, from);
    engine->touch(Phase::Moved, 1, to);
    // The finger rests for 200 ms before it lifts, so the gesture ends at a standstill and not in
    // a flick.
    wait(200);
    engine->touch(Phase::Ended, 1, to);
  }
};

TEST_F(NativeTest, StackedAlertsAnswerNewestFirstInALaterStepAndLeaveNothing) {
  std::vector<std::optional<int>> answers;
  const auto note = [&](std::optional<int> button) { answers.push_back(button); };
  // This first alert is opened and closed before the count, so nodes that are made once and kept
  // do not look like a leak. An empty button list still gives one button to press.
  native::showAlert("Warm-up", "", {});
  press("native.1");
  wait(500);
  const int nodes = display::liveNodeCount();

  native::showAlert("First", "Message", {"No", "Yes"}, note);
  native::showAlert("Second", "Message", {"OK"}, note);
  // The alert on top has a single button, so native.2 belongs to the covered one and must not be
  // found.
  EXPECT_FALSE(drive::findControl("native.2"));
  engine->pressKey("back");
  EXPECT_THAT(answers, ElementsAre());
  press("native.2");
  wait(500);
  // The back key answers the newest alert with no button; "Yes" is the second button, counted from
  // 1.
  EXPECT_THAT(answers, ElementsAre(std::nullopt, 2));
  EXPECT_EQ(display::liveNodeCount(), nodes);
}

TEST_F(NativeTest, ADialogTakesAllInputEvenFromAFocusedNode) {
  std::vector<Phase> phases;
  auto board = display::newRect(display::contentCentre(), 320, 568);
  board->setTouchListener([&](const TouchEvent& event) {
    events::setFocus(event.target);
    phases.push_back(event.phase);
    return true;
  });
  // Throws if a key gets past the dialog; the explicit bool is needed because the body returns
  // nothing.
  const Subscription keys = events::onKey([](const KeyEvent&) -> bool { throw "heard a key"; });
  engine->touch(Phase::Began, 7, {5, 5});

  native::showList("Scores", {{"Ada", "12"}}, "Done");
  tap({5, 500});
  engine->pressKey("q");
  press("native.1");
  engine->touch(Phase::Ended, 7, {5, 5});
  // Opening the dialog cancels the finger that the board had in focus, so its later Ended is not
  // heard.
  EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Cancelled));
  EXPECT_FALSE(native::isDialogOpen());
}

TEST_F(NativeTest, OnlyAConfirmedShareLeavesTheGame) {
  std::vector<bool> cancelled;
  for (const char* button : {"native.2", "native.1"}) {
    // The shared text is the name of the button to be pressed, so the output tells which sheet
    // went through.
    native::showShareSheet({button, "/absent.jpg"},
                           [&](bool isCancelled) { cancelled.push_back(isCancelled); });
    press(button);
    step();
  }
  EXPECT_THAT(cancelled, ElementsAre(true, false));
  EXPECT_THAT(takeOutputs(host::OutputKind::Share), ElementsAre("native.1"));
}

TEST_F(NativeTest, FilesAndTheLinksOfOtherApplicationsAreNotOpened) {
  for (const char* url : {"", "--help", "file:///etc/passwd", "someapp://profile/1"}) {
    EXPECT_FALSE(native::openUrl(url)) << url;
  }
  EXPECT_TRUE(native::openUrl("https://example.org"));
  EXPECT_THAT(takeOutputs(host::OutputKind::Url), ElementsAre("https://example.org"));
}

TEST_F(NativeTest, ATextBoxEditsWholeCharactersWhileItHasTheKeyboard) {
  auto box = makeRef<native::TextBox>(300, 75);
  box->setPosition({160, 100});
  box->setText("prefilled");
  std::vector<std::string> edits;
  // setText() inside the listener does not count as an edit: the first edit noted is the typed
  // text, already behind the ">".
  box->setBeginListener([box] { box->setText(">"); });
  box->setEditListener([&] { edits.push_back(box->text()); });

  EXPECT_FALSE(engine->type("lost"));
  press("textBox");
  engine->type("až");
  // The last letter takes two bytes in UTF-8; removing one would leave a broken character.
  engine->pressKey(native::DELETE_KEY);
  EXPECT_THAT(edits, ElementsAre(">až", ">a"));

  box->setText(std::string(5000, 'w'));
  EXPECT_EQ(box->height(), 75);
  box->removeSelf();
  EXPECT_FALSE(engine->type("lost"));
}

TEST_F(NativeTest, ADragOnAButtonScrollsWithinTheContentAndDoesNotPressIt) {
  int presses = 0;
  auto view = makeRef<native::ScrollView>();
  for (const double y : {300, 700}) {
    view->content()
        ->insert(native::newButton("1", 42, 42, 12, [&] { ++presses; }))
        ->setPosition({100, y});
  }
  drag({100, 300}, {100, 250});
  EXPECT_EQ(view->content()->y, -50);
  // A free move would bring the content to -50 + 310 = 260; it stops at 0, its top.
  drag({100, 250}, {100, 560});
  EXPECT_EQ(view->content()->y, 0);
  drag({200, 560}, {200, 0});
  EXPECT_EQ(presses, 0);

  const Point last = view->content()->child(2)->localToContent();
  // Unlimited, the drag of 560 would put the button from 700 to 140, but the content stops at its
  // end. child() counts from 1.
  EXPECT_NEAR(last.y, 530, 20);
  tap(last);
  EXPECT_EQ(presses, 1);
}

}  // namespace
