/*
 * Runs the page for writing a post, from the moment it is made until it has taken itself away.
 * Construction locks the menu input and starts a chain in which each step sets off the next:
 * picture and page slide in, the picture is saved, and after a pause it shrinks and the text box
 * appears. Sending only calls the poster's action; the page stays until showSuccess or close is
 * called. Both endings meet in finish, which tells the owner and then either runs the action given
 * to showSuccess or opens the menu input again.
 */
#include "online/share_screen.h"

#include <algorithm>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/button.h"
#include "core/ui/modal.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "sprites/sprite_definitions.h"

using socialPost::Network;

namespace {

// A key, not the text itself. The box is filled with its translation, and send compares with the
// same translation to tell that nothing was written.
constexpr char STARTING_TEXT[] = "social_result_input_text";
// In bytes, not characters: a letter that UTF-8 stores in two bytes uses up two of them.
constexpr std::size_t MOST_TWEET_BYTES = 112;

// Heights from the top of the screen.
constexpr double LABEL_Y = 28;
constexpr double TEXT_BOX_Y = 88;
constexpr double BUTTONS_Y = 160;
constexpr double THUMBNAIL_TOP = 196;

constexpr double TEXT_BOX_WIDTH_SHARE = 0.95;
constexpr double TEXT_BOX_HEIGHT = 75;
constexpr double BUTTON_INSET = 28;
constexpr double BUTTON_ICON_SCALE = 0.72;
constexpr double THUMBNAIL_SCALE = 0.25;

constexpr double SLIDE_TIME = 250;
constexpr double PICTURE_SHOW_TIME = 1000;

constexpr double SUCCESS_ABOVE_BOTTOM = 80;
constexpr double SUCCESS_TEXT_Y = 45;
constexpr double SUCCESS_ICON_SCALE = 4.75;
constexpr double GROW_TIME = 350;
constexpr double STAMP_TIME = 150;
// Both delays count from the start of showSuccess: the sound plays at 225, the icon lands at 750 +
// 150 = 900 and the text at 1200. The close begins at 2000, so the finished page stands for 800.
constexpr double ICON_STAMP_DELAY = 750;
constexpr double TEXT_STAMP_DELAY = 1050;
constexpr double SUCCESS_SOUND_DELAY = 225;
constexpr double SUCCESS_TIME = 2000;

// The page's origin is the centre of the screen.
double pageY(double fromTop) { return fromTop - CONTENT_HEIGHT / 2; }

double textBoxWidth() { return CONTENT_WIDTH * TEXT_BOX_WIDTH_SHARE; }

// Lands the node like a stamp: large and unseen at first, then at its own size.
void stamp(const Ref<Node>& node, double enlargement, double delay) {
  // The present scale is the one to land on, so it must be set before the call. With a scale of
  // 0.5 and an enlargement of 2 the node starts at 1 and shrinks back to 0.5.
  const double scale = node->xScale;
  node->setScale(scale * enlargement);
  node->alpha = 0;
  support::animate(node, {.scale = scale, .alpha = 1, .time = STAMP_TIME, .delay = delay});
}

void slide(const Ref<Node>& node, double x, double alpha, Action onComplete = nullptr) {
  support::animate(node, {.x = x,
                          .alpha = alpha,
                          .time = SLIDE_TIME,
                          .easing = easing::inOutQuad,
                          .onComplete = std::move(onComplete)});
}

}  // namespace

ShareScreen::ShareScreen(socialPost::PostParams params, Ref<Group> picture, Action savePicture,
                         Action onGone)
    : params_(std::move(params)),
      picture_(std::move(picture)),
      onGone_(std::move(onGone)),
      shade_(support::newTouchBlocker()),
      page_(display::newGroup()) {
  menu::menu_set_inactive();
  buildPage();
  buildTextBox();
  slideIn(std::move(savePicture));
}

void ShareScreen::buildPage() {
  page_->setPosition({-CONTENT_WIDTH, CONTENT_HEIGHT / 2});
  page_->isVisible = false;
  page_->alpha = 0;
  page_->insert(display::newRect({}, CONTENT_WIDTH, CONTENT_HEIGHT))->fillColor = BLACK;

  const char* label = params_.social == Network::Twitter ? "twitter_result_input_label"
                                                         : "facebook_result_input_label";
  page_
      ->insert(bmf_new::newString(
          {.textId = label, .scale = fontScaleMedium, .maxWidth = textBoxWidth()}))
      ->setPosition({0, pageY(LABEL_Y)});

  // With a CONTENT_WIDTH of 320 the box is 304 wide and the buttons stand at 124 and -124, each 28
  // inside an edge of the box.
  const double buttonX = textBoxWidth() / 2 - BUTTON_INSET;
  newButton({.name = "send",
             .group = page_,
             .x = buttonX,
             .y = pageY(BUTTONS_Y),
             .icon = params_.icon,
             .iconScale = BUTTON_ICON_SCALE,
             .menuCheck = true,
             .eventOnRelease = [this] { send(); }});
  newButton({.name = "cancel",
             .group = page_,
             .x = -buttonX,
             .y = pageY(BUTTONS_Y),
             .icon = "icon_no",
             .iconScale = BUTTON_ICON_SCALE,
             .eventOnRelease = [this] { close(); }});
}

void ShareScreen::buildTextBox() {
  textBox_ = page_->insert(makeRef<native::TextBox>(textBoxWidth(), TEXT_BOX_HEIGHT));
  textBox_->setPosition({0, pageY(TEXT_BOX_Y)});
  textBox_->isVisible = false;
  putText(getTranslation(STARTING_TEXT));
  textBox_->setBeginListener([this] { onFirstTouch(); });
  if (params_.social == Network::Twitter) textBox_->setEditListener([this] { limitLength(); });
  native::setKeyboardFocus(textBox_);
}

void ShareScreen::slideIn(Action savePicture) {
  // The owner can lend the same picture again, and an earlier close left it off to the right with
  // alpha 0. Position and scale are reset here; the slide brings alpha back to 1.
  picture_->setPosition(page_->position());
  picture_->setScale(1);
  picture_->isVisible = true;
  picture_->toFront();
  slide(picture_, CONTENT_WIDTH / 2, 1);
  // The page travels along unseen, to be in place behind the picture when revealTextBox shows it.
  // Both slides take the same time, so the end of this one also means that the picture has arrived
  // and can be saved.
  slide(page_, CONTENT_WIDTH / 2, 1, [this, savePicture] {
    savePicture();
    after(PICTURE_SHOW_TIME, [this] { revealTextBox(); });
  });
}

void ShareScreen::revealTextBox() {
  page_->isVisible = true;
  // The picture is placed by its centre, so half its shrunken height is added: with a
  // CONTENT_HEIGHT of 480, y is 196 + 60 = 256 and the top edge lies at 196.
  support::animate(picture_, {.x = CONTENT_WIDTH / 2,
                              .y = THUMBNAIL_TOP + CONTENT_HEIGHT * THUMBNAIL_SCALE / 2,
                              .scale = THUMBNAIL_SCALE,
                              .time = SLIDE_TIME,
                              .easing = easing::inOutQuad,
                              .onComplete = [this] {
                                textBox_->isVisible = true;
                                menu::menu_set_active();
                              }});
}

void ShareScreen::putText(std::string text) {
  lastAcceptedText_ = text;
  textBox_->setText(std::move(text));
}

void ShareScreen::onFirstTouch() {
  // The first touch swaps the prompt for the opening text; later ones must leave what the player
  // has written.
  if (!std::exchange(isPrefilled_, false)) return;
  putText(params_.social == Network::Twitter
              ? getTranslation("social_result_default_text") + systemValues.socialTwitterResultLink
              : " ");
}

// A text that was put in over the limit, by a long link, can still be shortened.
void ShareScreen::limitLength() {
  // Suppose the link makes the opening text 130 bytes long. Then 131 bytes are refused and the old
  // text is put back, while 125 are accepted and become the new limit, and so on down to 112.
  const bool isTooLong = text().size() > std::max(MOST_TWEET_BYTES, lastAcceptedText_.size());
  putText(isTooLong ? lastAcceptedText_ : text());
}

void ShareScreen::send() {
  if (isClosing_) return;
  if (text() == getTranslation(STARTING_TEXT)) return menu::menu_set_active();
  invokeIfSet(params_.callEvent);
}

void ShareScreen::showSuccess(const std::string& icon, Action onDone) {
  // Stored before the test, so that a success which arrives while the page slides out still has
  // its action run by finish, only without the celebration.
  completion_ = std::move(onDone);
  if (isClosing_ || successGroup_) return;

  // The shade moves in front of the page, whose buttons have done their work.
  shade_->toFront();
  buildSuccessGroup(icon);
  support::animate(
      picture_, {.y = CONTENT_HEIGHT / 2, .scale = 1, .time = GROW_TIME, .easing = easing::inQuad});
  // In the page's coordinates this is 75 above the top edge of the screen, which takes the box out
  // of view.
  support::animate(textBox_, {.y = pageY(-TEXT_BOX_HEIGHT), .time = GROW_TIME});
  cancelTimers();
  after(SUCCESS_SOUND_DELAY, [] { gameSupport::playSound(sounds.make_chain); });
  after(SUCCESS_TIME, [this] { close(); });
}

void ShareScreen::buildSuccessGroup(const std::string& icon) {
  successGroup_ = display::newGroup();
  successGroup_->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT - SUCCESS_ABOVE_BOTTOM});
  stamp(successGroup_->insert(sprites::newSprite(menu_SS, icon)), SUCCESS_ICON_SCALE,
        ICON_STAMP_DELAY);

  const auto text = successGroup_->insert(bmf_new::newString(
      {.textId = "social_post_result_success", .scale = fontScaleBig, .maxWidth = textBoxWidth()}));
  text->setPosition({0, SUCCESS_TEXT_Y});
  stamp(text, 2, TEXT_STAMP_DELAY);
}

void ShareScreen::close() {
  // The cancel button, the timer of showSuccess and the owner can each ask for the close; the
  // first request counts.
  if (std::exchange(isClosing_, true)) return;
  cancelTimers();
  native::setKeyboardFocus(nullptr);
  support::animate(successGroup_,
                   {.x = CONTENT_WIDTH, .time = SLIDE_TIME, .easing = easing::inQuad});
  slide(picture_, CONTENT_WIDTH, 0);
  // The owner may drop its reference in onGone_, halfway through finish. The one held here keeps
  // the screen alive until completion_ has run.
  slide(page_, CONTENT_WIDTH, 0, [screen = Ref(this)] { screen->finish(); });
}

void ShareScreen::after(double delay, Action action) {
  // The actions may hold a bare pointer to the screen, so each timer is kept for close to cancel.
  timers_.push_back(timer::performWithDelay(delay, std::move(action)));
}

void ShareScreen::cancelTimers() {
  for (TimerHandle& pending : timers_) timer::cancel(pending);
  timers_.clear();
}

void ShareScreen::finish() {
  picture_->isVisible = false;
  support::remove(shade_);
  support::remove(page_);
  support::remove(successGroup_);
  onGone_();
  if (!completion_) return menu::menu_set_active();
  completion_();
}
