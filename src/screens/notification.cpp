/*
 * Raises and lowers one modal alert at a time and keeps what belongs to it in `self`. `showAlert`
 * and `showAlert2` both start with `beginAlert`, which clears the place, closes the menu lock and
 * leaves an empty box below the screen; they fill the box and call `raiseBox`, and `onRisen` opens
 * the lock once it stands. Every answer goes through `hideNotification`, which starts the sinking,
 * and `onGone` removes the alert when the fade ends. A plain alert runs its action from `onGone`,
 * a coloured one straight from the button while the box still sinks.
 */
#include "screens/notification.h"

#include <sstream>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/button.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "state/game_values.h"
#include "state/records.h"

namespace notification {
namespace {

constexpr double SUNK_POSITION = 1.5;  // In screen heights.
constexpr double SLIDE_TIME = 250;
// Longer than the slide, so the box has reached its sunk place before the end of the fade removes
// it.
constexpr double FADE_OUT_TIME = 350;
constexpr double CANCEL_BUTTON_DELAY = 5000;

constexpr double TEXT_WIDTH = 260;
constexpr double ICON_SCALE = 0.72;
constexpr double ANSWER_OFFSET = 35;

// Plain text.
constexpr double FIRST_LINE_TOP = -125;
constexpr double LINE_STEP = 30;

// Text with icon tags.
constexpr double CONTENT_TOP = -120;
constexpr double SUB_LABEL_GAP = 5;
constexpr double CONFIRM_BUTTONS_DROP = 40;
constexpr double OK_BUTTON_DROP = 30;
constexpr double CONTENT_MARGIN = 50;

// Put back to these defaults as a whole by `removeAlert`, so nothing carries over from one alert
// to the next.
struct State {
  Ref<Group> root;  // Null while there is no alert.
  Ref<Rect> shade;
  Ref<Group> notificationBox;
  bool isRising = false;
  bool isShown = false;  // Has risen, and is not yet sinking.
  TimerHandle cancelButtonTimer;
  // The count lets `onGone` tell whether somebody else has closed the lock since.
  int lockClosings = 0;  // As it began to sink. The player may move on before it is gone.
};
constinit ModuleState<State> self;

// Also runs when there is no alert. The timer goes first, because its action holds a button of the
// group that is about to be cleaned.
void removeAlert() {
  timer::cancel(self->cancelButtonTimer);
  cleanObjectOrGroup(self->root);
  *self = {};
}

// An empty box below the screen, in place of any alert before it.
Ref<Group> beginAlert() {
  // An alert that is replaced while it stands has not been through `onGone`, so its flag is
  // dropped here.
  if (self->root) is_confirm_shown = false;
  removeAlert();
  // The lock stays closed during the rise; `onRisen` opens it.
  menu::menu_set_inactive();

  self->isRising = true;
  self->root = display::newGroup();
  self->root->alpha = 0;
  self->shade = self->root->insert(support::newModalShade());
  self->shade->isHitTestable = true;
  const auto box = self->notificationBox = self->root->insert(display::newGroup());
  box->insert(support::newModalBox());
  box->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT * SUNK_POSITION});
  return box;
}

// From here on `hideNotification` has an effect. `isRising` falls before the lock opens, so
// whoever asks during the opening learns that the alert has arrived.
void onRisen() {
  self->isRising = false;
  is_confirm_shown = self->isShown = true;
  menu::menu_set_active();
}

// The fade belongs to the whole alert with its shade, the slide to the box alone. Both take the
// same time, and the slide is the one that reports the arrival.
void raiseBox(double y, Easing fade, Easing slide) {
  support::animate(self->root, {.alpha = 1, .time = SLIDE_TIME, .easing = fade});
  support::animate(self->notificationBox,
                   {.y = y, .time = SLIDE_TIME, .easing = slide, .onComplete = onRisen});
}

// The count is compared first, since `removeAlert` sets it back to zero. If the lock was closed
// again during the sinking, it now belongs to another and stays as it is.
void onGone(const Action& eventToCall) {
  const bool isOvertaken = self->lockClosings != menu::lockClosings();
  removeAlert();
  invokeIfSet(eventToCall);
  if (!isOvertaken) menu::menu_set_active();
  is_confirm_shown = false;
}

// `x` is measured from the middle of the box: No stands at -35 and Yes at 35, while a lone button
// stands at 0. The colour shows in `showAlert2` only, as plain buttons take the default one.
struct Answer {
  const char* name;
  const char* icon;
  double x;
  ButtonColor color;
};

constexpr Answer YES{"yes", "icon_yes", ANSWER_OFFSET, ButtonColor::Green};
constexpr Answer NO{"no", "icon_no", -ANSWER_OFFSET, ButtonColor::Red};
constexpr Answer OK{"ok", "icon_yes", 0, ButtonColor::Green};
constexpr Answer CLOSE{"close", "icon_no", 0, ButtonColor::Red};

Ref<Button> newAnswerButton(const Answer& answer, ButtonColor color, Action action) {
  return newButton({.name = answer.name,
                    .x = answer.x,
                    .icon = answer.icon,
                    .color = color,
                    .iconScale = ICON_SCALE,
                    .menuCheck = true,
                    .eventOnRelease = std::move(action)});
}

// Each line is a string of its own, 30 below the last: three lines have their tops at -125, -95
// and -65. A blank line in between keeps its place, and an empty text adds nothing.
void addLines(Group& box, const std::string& text, double scale) {
  std::istringstream lines(text);
  double top = FIRST_LINE_TOP;
  for (std::string line; std::getline(lines, line); top += LINE_STEP) {
    const auto string =
        box.insert(bmf_new::newString({.text = line, .scale = scale, .maxWidth = TEXT_WIDTH}));
    // Anchored at the top edge, so that `y` is the top of the line whatever its height.
    string->anchorY = 0;
    string->y = top;
  }
}

// It rests its own height above the bottom of the screen, wherever the box does.
Ref<Button> addPlainButton(const Answer& answer, const Action& action, double boxPosition) {
  auto button =
      newAnswerButton(answer, ButtonColor::Default, [action] { hideNotification(action); });
  // Counted from the centre of the box. At a position of 0.95 the centre is 0.05 of the screen
  // height above the bottom, so the button stands that far down, less its own height.
  button->y = CONTENT_HEIGHT * (1 - boxPosition) - button->height();
  return self->notificationBox->insert(button);
}

// Answers the button that runs `onYes`.
Ref<Button> addPlainButtons(const AlertParams& params) {
  // Every kind but Yes/No has a single button, and that one runs `onYes`, even when it is drawn as
  // Close.
  if (params.kind != ALERT_YES_NO) {
    return addPlainButton(params.kind == ALERT_OK ? OK : CLOSE, params.onYes, params.boxPosition);
  }
  addPlainButton(NO, params.onNo, params.boxPosition);
  return addPlainButton(YES, params.onYes, params.boxPosition);
}

// Answers the height that the text takes.
double addLabel(Group& content, const std::string& text, double scale, double top) {
  return content
      .insert(bmf_new::newParsedString({.text = text,
                                        .scale = scale,
                                        .maxWidth = TEXT_WIDTH,
                                        .align = bmf_new::Align::Centre,
                                        .translate = {0, top}}))
      ->height();
}

// Unlike a plain button it does not hand its call to `hideNotification`, but runs it as soon as
// the sinking has begun.
void addColoredButton(Group& content, const Answer& answer, double y, const FunctionObj& call) {
  // The call may open the lock while the alert sinks, and a second answer must not count.
  const auto button = content.insert(newAnswerButton(answer, answer.color, [call] {
    // Must be read before `hideNotification`, which clears the flag.
    const bool isFirstAnswer = self->isShown;
    hideNotification();
    if (isFirstAnswer) call.execute();
    // Counted anew, so that a closing made by the call itself does not pass for one by somebody
    // else, which would keep `onGone` from opening the lock.
    self->lockClosings = menu::lockClosings();
  }));
  button->y = y;
}

}  // namespace

void showAlert(AlertParams params) {
  const Ref<Group> box = beginAlert();
  addLines(*box, params.text, params.fontScale);
  const Ref<Button> yesButton = addPlainButtons(params);
  if (params.kind == ALERT_PROGRESS) {
    // Hidden but already in place, so `onCreated` still gets the right height for it.
    yesButton->isVisible = false;
    self->cancelButtonTimer =
        timer::performWithDelay(CANCEL_BUTTON_DELAY, [yesButton] { yesButton->isVisible = true; });
  }
  // Comes before the rise, so that what the caller adds rises with the box.
  if (params.onCreated) params.onCreated(box, yesButton->y);
  raiseBox(CONTENT_HEIGHT * params.boxPosition, easing::linear, easing::inOutQuad);
}

void showAlert2(Alert2Params params) {
  const Ref<Group> content = beginAlert()->insert(display::newGroup());
  // The running lower edge of the content. A label 40 high moves it from -120 to -80, a sub-label
  // 20 high to -55 with the gap, and the confirm buttons then stand at -15. An empty text takes no
  // room.
  double mark = CONTENT_TOP;
  if (!params.label.empty()) mark += addLabel(*content, params.label, params.labelScale, mark);
  if (!params.subLabel.empty()) {
    mark += addLabel(*content, params.subLabel, params.subLabelScale, mark) + SUB_LABEL_GAP;
  }

  if (params.type == AlertType::Confirm) {
    addColoredButton(*content, YES, mark + CONFIRM_BUTTONS_DROP, params.eventObjOnComplete);
    addColoredButton(*content, NO, mark + CONFIRM_BUTTONS_DROP, params.eventObjOnCancel);
  } else {
    addColoredButton(*content, OK, mark + OK_BUTTON_DROP, params.eventObjOnComplete);
  }
  // The height is measured with the buttons already inside, so each extra unit of content lifts
  // the box by one.
  raiseBox(MODAL_BOX_WIDTH / 2 + CONTENT_HEIGHT - content->height() - CONTENT_MARGIN,
           easing::outCirc, easing::outCirc);
}

void showOfflineAlert() { showAlert({.text = getTranslation("confirm_offline_message")}); }

// While the alert rises or sinks the action is dropped, not kept for later.
void hideNotification(Action eventToCall) {
  // A second answer does nothing, but its button has closed the lock all the same.
  self->lockClosings = menu::lockClosings();
  if (!std::exchange(self->isShown, false)) return;
  timer::cancel(self->cancelButtonTimer);
  // The player need not wait for the fade: what lies behind can be touched at once.
  support::letTouchesPass(self->shade);
  support::animate(
      self->notificationBox,
      {.y = CONTENT_HEIGHT * SUNK_POSITION, .time = SLIDE_TIME, .easing = easing::inOutQuad});
  // The removal hangs on this tween, the longer of the two.
  support::animate(self->root, {.alpha = 0,
                                .time = FADE_OUT_TIME,
                                .onComplete = [call = std::move(eventToCall)] { onGone(call); }});
}

bool isRising() { return self->isRising; }

void toFront() {
  if (self->root) self->root->toFront();
}

}  // namespace notification
