/*
 * Puts a multiplication question in front of an action. Opening builds a modal page with a keypad
 * and the question; the confirmed number either starts the closing slide and runs the success
 * action, or brings up a message that closes the page two seconds later. Both routes end in the
 * same slide, whose completion removes the page and then calls the close action. One module-wide
 * state object holds the nodes, the answer and the callbacks, and it is reset on each opening and
 * removal.
 */
#include "shop/parental_check.h"

#include <fmt/format.h>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "shop/gate/keypad.h"
#include "state/game_values.h"

namespace parentalCheck {
namespace {

constexpr int SMALLEST_FACTOR = 3;
constexpr int LARGEST_FACTOR = 9;

// Darker than other shades, because the question is written straight onto it.
constexpr Color SHADE{0.05, 0.05, 0.13};
constexpr Color QUESTION_COLOR = Color::bytes(255, 222, 115);

constexpr double TITLE_Y = 44;
constexpr double INTRO_Y = 84;
constexpr double QUESTION_Y = 132;
constexpr double WRONG_Y = 220;
constexpr double WRONG_RISE = 120;
constexpr double TEXT_WIDTH = 296;
constexpr double KEYPAD_LIFT = 156;
constexpr double SUNK_HEIGHTS = 1.5;

constexpr double TEXT_FADE_TIME = 700;
constexpr double KEYPAD_RISE_TIME = 350;
constexpr double SLIDE_TIME = 200;
constexpr double WRONG_SHOWN_TIME = 2000;

// The nodes are null while the gate is closed.
struct State {
  Ref<Group> page;  // Holds the shade and the next two.
  Ref<Group> dialog;
  Ref<Keypad> keypad;
  Ref<Node> wrongAnswer;
  int answer = 0;
  Action onSuccess;
  Action onClose;
  TimerHandle closeTimer;
};
constinit ModuleState<State> self;

// Inserts into the dialog group, which must therefore exist before the first line is added.
Ref<Node> addLine(bmf_new::StringParams params, double y) {
  params.maxWidth = TEXT_WIDTH;
  const auto line = self->dialog->insert(bmf_new::newString(std::move(params)));
  line->setPosition({CONTENT_WIDTH / 2, y});
  return line;
}

void addDialog() {
  const int first = rng::between(SMALLEST_FACTOR, LARGEST_FACTOR);
  const int second = rng::between(SMALLEST_FACTOR, LARGEST_FACTOR);
  self->answer = first * second;

  self->dialog = self->page->insert(display::newGroup());
  addLine({.textId = "parental_check_label", .scale = fontScaleBig}, TITLE_Y);
  addLine({.textId = "parental_check_introtext_line1", .scale = fontScaleNormal}, INTRO_Y);
  addLine({.text = fmt::format("{} x {} = ?", first, second),
           .scale = fontScaleBig,
           .color = QUESTION_COLOR},
          QUESTION_Y);
  // Built with the rest but transparent and 120 lower, at y = 340, from where it rises to 220
  // after a wrong answer.
  self->wrongAnswer = addLine({.textId = "parental_check_wrong_answer", .scale = fontScaleBig},
                              WRONG_Y + WRONG_RISE);
  self->wrongAnswer->alpha = self->dialog->alpha = 0;
  support::animate(self->dialog, {.alpha = 1, .time = TEXT_FADE_TIME, .easing = easing::inOutQuad});
}

double keypadY() { return CONTENT_HEIGHT - KEYPAD_LIFT; }

// Slides the node to one and a half content heights below its resting place while it fades;
// `onGone` runs when the slide is over.
void sink(const Ref<Node>& node, double restingY, Action onGone = nullptr) {
  support::animate(node, {.y = restingY + SUNK_HEIGHTS * CONTENT_HEIGHT,
                          .alpha = 0,
                          .time = SLIDE_TIME,
                          .easing = easing::inOutQuad,
                          .onComplete = std::move(onGone)});
}

void showWrongAnswer() {
  sink(self->keypad, keypadY());
  // The delay equals the keypad's slide, so the message comes in only once the keypad has gone.
  support::animate(self->wrongAnswer,
                   {.y = WRONG_Y, .alpha = 1, .time = SLIDE_TIME, .delay = SLIDE_TIME});
  // The handle is kept so that removing the gate cancels the timer; otherwise it could close a
  // gate opened later.
  self->closeTimer = timer::performWithDelay(WRONG_SHOWN_TIME, hideDialog);
}

void onAnswer(int entered) {
  if (entered != self->answer) {
    showWrongAnswer();
    return;
  }
  // This only starts the slide, so the success action runs while the page is still there, and
  // before the close action.
  hideDialog();
  invokeIfSet(self->onSuccess);
}

void addKeypad() {
  self->keypad = self->page->insert(makeRef<Keypad>(onAnswer));
  self->keypad->setPosition({CONTENT_WIDTH / 2, keypadY() + SUNK_HEIGHTS * CONTENT_HEIGHT});
  self->keypad->alpha = 0;
  support::animate(self->keypad, {.y = keypadY(), .alpha = 1, .time = KEYPAD_RISE_TIME});
}

// Also runs before every opening, so an earlier gate is replaced without its close action being
// called.
void removeGate() {
  timer::cancel(self->closeTimer);
  cleanObjectOrGroup(self->page);
  *self = {};
  is_parental_shown = false;
}

void finishClosing() {
  // Copied out first, because removing the gate wipes the state that holds it.
  const Action onClose = self->onClose;
  removeGate();
  invokeIfSet(onClose);
  menu::menu_set_active();
}

}  // namespace

void showParentalCheckPage(Action onSuccess, Action onClose) {
  removeGate();
  is_parental_shown = true;
  self->onSuccess = std::move(onSuccess);
  self->onClose = std::move(onClose);
  self->page = display::newGroup();
  self->page->insert(support::newModalShade(SHADE));
  addKeypad();
  addDialog();
}

void hideDialog() {
  if (!self->page) return;
  // Closing can begin before any answer was given, and the keypad must not accept one during the
  // slide.
  self->keypad->lock();
  sink(self->dialog, 0);
  // Only the keypad's slide finishes the closing, so one call finishes once. After a wrong answer
  // the keypad is already down, and this slide just times the end.
  sink(self->keypad, keypadY(), finishClosing);
}

// Only the paid version on iOS asks; elsewhere the action runs at once and `onClose` is dropped.
void guard(Action action, Action onClose) {
  if (isIos && isPaidVersion) {
    showParentalCheckPage(std::move(action), std::move(onClose));
  } else {
    invokeIfSet(std::move(action));
  }
}

}  // namespace parentalCheck
