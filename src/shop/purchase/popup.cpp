/*
 * Raises a box from below the screen over a shade, asks one question about a product and hands Yes
 * or No to a callback. showAlert clears whatever popup is left, builds a new one into the shared
 * `self` and slides it in. A button or hideNotificationForced leads to hideNotification, which
 * drops the buttons at once but runs the callback only after the box has sunk and the state has
 * been cleared.
 */
#include "shop/purchase/popup.h"

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/button.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "shop/items/item_icon.h"
#include "shop/items/item_texts.h"
#include "shop/megastore.h"
#include "state/records.h"

namespace in_app_purchase_popup {
namespace {

constexpr double BOX_LIFT = 112;    // Of its centre; its lower edge stays off the screen.
constexpr double NOTICE_LIFT = 50;  // The notice needs no room for Yes and No.
constexpr double SUNK_HEIGHTS = 1.5;
constexpr double SLIDE_TIME = 250;

// From the centre of the box.
constexpr Point ICON_POSITION{-96, -98};
constexpr Point NAME_POSITION{-54, -118};
constexpr Point DESCRIPTION_POSITION{-54, -102};
constexpr Point CLOSE_POSITION{114, -120};
constexpr double QUESTION_Y = -12;
constexpr Point YES_POSITION{55, 62};
constexpr Point NO_POSITION{-55, 62};

constexpr double HEADER_WIDTH = 144;
constexpr double QUESTION_WIDTH = 256;
constexpr double DESCRIPTION_SCALE = 0.8 * fontScaleNormal;
constexpr double BUTTON_ICON_SCALE = 0.72;
constexpr double CLOSE_SCALE = 0.75;

struct State {
  Ref<Group> popup;
  Ref<Rect> shade;
  Ref<Group> box;
  Ref<Group> buttons;  // Null once there is an answer.
  std::function<void(bool isYes)> onAnswer;
};
constinit ModuleState<State> self;

// The notice starts and ends at this depth too, though it rests lower than the other questions. If
// CONTENT_HEIGHT were 320, this would be 320 - 112 + 480 = 688, far below the visible area.
double sunkY() { return CONTENT_HEIGHT - BOX_LIFT + SUNK_HEIGHTS * CONTENT_HEIGHT; }

// Resets the whole state, so the callback of a popup that is being replaced is dropped without
// being called.
void removePopup() {
  if (!self->popup) return;
  cleanObjectOrGroup(self->popup);
  *self = {};
  is_confirm_shown = false;
}

// The lock may be open, if the parental gate led here: nothing is pressed until the answer acts.
void hideNotification(bool isYes) {
  menu::menu_set_inactive();
  // Null buttons mark the question as answered, so a forced hide during the slide cannot start a
  // second answer.
  support::remove(std::exchange(self->buttons, nullptr));
  support::letTouchesPass(self->shade);
  // The callback is copied into the closure because removePopup empties the state that holds the
  // original.
  support::animate(self->box, {.y = sunkY(),
                               .time = SLIDE_TIME,
                               .easing = easing::inOutQuad,
                               .onComplete = [isYes, onAnswer = self->onAnswer] {
                                 // Removal comes first: the callback may call showAlert, and a
                                 // later removal would wipe the popup it has just opened.
                                 removePopup();
                                 onAnswer(isYes);
                               }});
}

// The number stands between two translated halves, so each language can place it. Without a price
// the halves are simply joined.
std::string priceQuestion(const std::string& key, const Product& row) {
  const std::optional<double> price = iap_list::getProductPrice(row);
  return getTranslation(key + "_part1") + (price ? numberText(*price) : "") +
         getTranslation(key + "_part2");
}

std::string getQuestionText(const Product& row, Question question) {
  switch (question) {
    case Question::Buy: return priceQuestion("iap_want_to_exchange_only", row);
    case Question::BuyAndActivate: return priceQuestion("iap_want_to_exchange_activate", row);
    case Question::Activate: return getTranslation("iap_activate");
    case Question::SkipObjective: return getTranslation("iap_skip_objective_skip");
    case Question::NotEnoughDiamonds: break;
  }
  return getTranslation("iap_not_enough_diamonds_buy_family");
}

void addHeader(const Product& row, Question question) {
  Group& box = *self->box;
  box.insert(makeRef<megastore::ItemIcon>(row))->setPosition(ICON_POSITION);

  // Skips and reborns go by their plain name; other products also show their pack.
  const bool namesPack = question != Question::SkipObjective && row.key != productKey::REBORN;
  const auto name = box.insert(bmf_new::newString(
      {.text = namesPack ? megastore::nameWithPackOf(row) : megastore::nameOf(row),
       .scale = fontScaleNormal,
       .maxWidth = HEADER_WIDTH}));
  // With the anchor at the left edge, names of different lengths all begin at the same x.
  name->anchorX = 0;
  name->setPosition(NAME_POSITION);

  box.insert(bmf_new::newParsedString({.text = megastore::descriptionOf(row),
                                       .scale = DESCRIPTION_SCALE,
                                       .maxWidth = HEADER_WIDTH,
                                       .translate = DESCRIPTION_POSITION}));
}

void addQuestion(const std::string& text) {
  const auto question = self->box->insert(bmf_new::newParsedString(
      {.text = text, .maxWidth = QUESTION_WIDTH, .align = bmf_new::Align::Centre}));
  // Taking off half the height lets a longer text grow both up and down around QUESTION_Y: a text
  // 30 high gets y = -12 - 15 = -27.
  question->y = QUESTION_Y - question->height() / 2;
}

// Puts the button into `self->buttons`, so addButtons must have created that group first. Keeping
// both buttons in one group lets hideNotification remove them together.
void addButton(bool isYes, Point position, ButtonColor color, double scale = 1) {
  newButton({.name = isYes ? "yes" : "no",
             .group = self->buttons,
             .x = position.x,
             .y = position.y,
             .scale = scale,
             .icon = isYes ? "icon_yes" : "icon_no",
             .color = color,
             .iconScale = BUTTON_ICON_SCALE,
             .eventOnRelease = [isYes] { hideNotification(isYes); }});
}

void addButtons(Question question) {
  self->buttons = self->box->insert(display::newGroup());
  // The notice gets a single small button in the corner, so its callback can only ever receive
  // false.
  if (question == Question::NotEnoughDiamonds) {
    addButton(false, CLOSE_POSITION, ButtonColor::Default, CLOSE_SCALE);
  } else {
    addButton(true, YES_POSITION, ButtonColor::Green);
    addButton(false, NO_POSITION, ButtonColor::Red);
  }
}

// The whole popup fades in while only the box moves, so the shade stays in place. `lift` is how
// far above the bottom edge the centre of the box comes to rest.
void slideIn(double lift) {
  self->popup->alpha = 0;
  self->box->setPosition({CONTENT_WIDTH / 2, sunkY()});
  support::animate(self->popup, {.alpha = 1, .time = SLIDE_TIME});
  // The flag goes up only when the box has arrived, and removePopup takes it down again.
  support::animate(self->box, {.y = CONTENT_HEIGHT - lift,
                               .time = SLIDE_TIME,
                               .easing = easing::inOutQuad,
                               .onComplete = [] { is_confirm_shown = true; }});
}

}  // namespace

void showAlert(const Product& row, Question question, std::function<void(bool isYes)> onAnswer) {
  // Must come before the new callback is stored, since it clears the entire state.
  removePopup();
  self->onAnswer = std::move(onAnswer);
  self->popup = display::newGroup();
  self->shade = self->popup->insert(support::newModalShade());
  // The popup starts at alpha 0, and the shade has to take touches even then.
  self->shade->isHitTestable = true;
  self->box = self->popup->insert(display::newGroup());
  self->box->insert(support::newModalBox());
  addHeader(row, question);
  addQuestion(getQuestionText(row, question));
  addButtons(question);
  slideIn(question == Question::NotEnoughDiamonds ? NOTICE_LIFT : BOX_LIFT);
}

// Counts as a No: the box sinks as usual and the callback still runs. Nothing happens when no
// popup stands or when it already has its answer.
void hideNotificationForced() {
  if (self->buttons) hideNotification(false);
}

// Stays true while an answered box is sinking, because the popup is cleared only at the end of
// that slide.
bool isShown() { return self->popup != nullptr; }

}  // namespace in_app_purchase_popup
