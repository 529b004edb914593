/*
 * Builds two share buttons and, if a reward is due, a cloud that names the reward in diamonds. The
 * constructor makes everything out of sight and decides once about the cloud; show() brings the
 * parts in, and dismiss() sends them off and removes them. The cloud can go earlier than the
 * buttons, so the methods ask motivationGroup() for it rather than rely on motivationGroup_
 * directly.
 */
#include "screens/share_offer.h"

#include <fmt/format.h>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/press_feedback.h"
#include "gameplay/items.h"
#include "platform/display/display.h"
#include "platform/host/host.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "screens/tutorials.h"
#include "shop/iap_list.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"
#include "state/records.h"

namespace {

constexpr double BUTTON_ICON_SCALE = 0.72;
constexpr double BUTTON_SLIDE_TIME = 150;
// Must outlast the slide of 150 ms, or the buttons would vanish while still in view.
constexpr double BUTTON_REMOVAL_DELAY = 251;
constexpr double CLOUD_OVERLAP = 18;  // Of the cloud with the row of buttons.
constexpr double CLOUD_TEXT_WIDTH = 100;
constexpr double DIAMOND_SCALE = 0.65;
constexpr double DIAMOND_GAP = 11;
constexpr double PULSE_PAUSE = 2000;
constexpr double PULSE_TIME = 150;

bool isRewardDue() {
  const double sinceLastReward =
      static_cast<double>(host::epochSeconds()) - gameValues.shareResultTime;
  // Both sides are in seconds. With a wait of 500 after a reward at 1000, nothing is due at 1500,
  // and the next reward is due from 1501.
  return sinceLastReward > gameParams.shareResultDiamondTime;
}

void addCloud(Group& group, Point scale, double y) {
  const auto cloud = group.insert(support::newImageRectFromSprite(menu_SS, "back_cloud"));
  cloud->xScale = scale.x;
  cloud->yScale = scale.y;
  cloud->y = y;
}

void hang(Node& node, Point top) {
  node.anchorY = 0;
  node.setPosition(top);
}

Ref<Group> newRewardCloud() {
  auto cloud = display::newGroup();
  addCloud(*cloud, {-1.5, 1.5}, 15);
  addCloud(*cloud, {1.5, 2}, 0);

  const auto invitation = cloud->insert(bmf_new::newString({.textId = "social_post_get_diamonds",
                                                            .scale = fontScaleSmall,
                                                            .maxWidth = CLOUD_TEXT_WIDTH}));
  // The text's bottom edge stays at 2 and longer translations grow upwards: a height of 20 puts
  // the top at -18.
  hang(*invitation, {0, 2 - invitation->contentHeight()});

  const double reward = iap_list::product(productKey::FACEBOOK_RESULT).addDiamonds.value();
  const auto amount = cloud->insert(bmf_new::newString(
      {.text = fmt::format(" {} ", numberText(reward)), .scale = fontScaleNormal}));
  // Content bounds match the cloud's own coordinates here because the cloud has not been moved or
  // scaled yet; placing it first would upset these sums.
  hang(*amount, {5, invitation->contentBounds().yMax - 3});

  const auto diamond = cloud->insert(sprites::newAnimation(bonuses_SS, "diamond"));
  diamond->setScale(DIAMOND_SCALE);
  hang(*diamond, {amount->contentBounds().xMin - DIAMOND_GAP, amount->y + 1});
  return cloud;
}

Ref<Group> newMotivationGroup() {
  auto group = display::newGroup();
  group->insert(newRewardCloud());
  // Lets the group anchor as one object, by its bottom edge, so that it scales up from the row of
  // buttons.
  group->anchorChildren = true;
  group->anchorY = 1;
  group->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT - menu::mnu_button_height + CLOUD_OVERLAP});
  group->setScale(2);
  group->alpha = 0;
  group->isVisible = false;
  return group;
}

// A press grows the cloud inside the group, and so does not interrupt the group's pulse.
void inviteTouch(const Ref<Group>& group) {
  const auto explain = [] {
    menu::menu_set_inactive();
    tutorials::showShareResultTutorial();
  };
  support::makePressable(group, {.name = "share.offer",
                                 .shown = group->child(1),
                                 .isEnabled = support::whileMenuActive,
                                 .onRelease = explain});
  support::pulse(
      group, {.scale = 1.2, .time = PULSE_TIME, .delay = PULSE_PAUSE, .easing = easing::inOutQuad},
      {.scale = 1, .time = PULSE_TIME, .easing = easing::inOutQuad});
}

void slideTo(const Ref<Node>& button, double y) {
  transition::to(button, {.y = y, .time = BUTTON_SLIDE_TIME, .easing = easing::inOutQuad});
}

}  // namespace

ShareOffer::ShareOffer()
    : motivationGroup_(isRewardDue() ? newMotivationGroup() : nullptr),
      buttons_(display::newGroup()) {
  addButton("share.facebook", "icon_facebook_share", productKey::FACEBOOK_RESULT, 1);
  addButton("share.twitter", "icon_twitter_share", productKey::TWITTER_RESULT, -1);
}

void ShareOffer::show() {
  for (const auto& button : buttons_->children()) {
    slideTo(button, CONTENT_HEIGHT - menu::mnu_button_height / 2 - 1);
  }
  if (const auto group = motivationGroup()) {
    group->isVisible = true;
    // The touch and the pulse wait for the end of this tween, since the pulse drives the same
    // scale.
    support::animate(group, {.scale = 1,
                             .alpha = 1,
                             .time = 1000,
                             .delay = 500,
                             .easing = easing::outElastic,
                             .onComplete = [group] { inviteTouch(group); }});
  }
}

void ShareOffer::dismiss() {
  for (const auto& button : buttons_->children()) {
    slideTo(button, CONTENT_HEIGHT + button->height() / 2);
  }
  // The lambda holds its own reference to the buttons, so they are removed even if the ShareOffer
  // is gone by then.
  timer::performWithDelay(BUTTON_REMOVAL_DELAY, [buttons = buttons_] { support::remove(buttons); });
  hideMotivationGroup();
}

Ref<Group> ShareOffer::motivationGroup() const {
  // motivationGroup_ can still hold a group that has left the screen, so a removed one counts as
  // none.
  return motivationGroup_ && !motivationGroup_->isRemoved() ? motivationGroup_ : nullptr;
}

void ShareOffer::hideMotivationGroup() {
  support::animateThenRemove(motivationGroup(),
                             {.scale = 0.01, .alpha = 0, .time = 250, .easing = easing::inOutQuad});
}

// The button waits below the screen, on one side of its middle.
void ShareOffer::addButton(std::string name, const char* icon, const char* productKey, int side) {
  // The release handler keeps productKey as a bare pointer, so the string must outlive the button.
  const auto button =
      newButton({.name = std::move(name),
                 .group = buttons_,
                 .icon = icon,
                 .iconScale = BUTTON_ICON_SCALE,
                 .menuCheck = true,
                 .eventOnRelease = [productKey] { gameSupport::runItemEffect(productKey); }});
  // The inner edges meet at the middle: in a width of 320, buttons 60 wide would get x 190 and
  // 130. The y puts the top edge half a button's height below the screen.
  button->setPosition(
      {(CONTENT_WIDTH + side * button->width()) / 2, CONTENT_HEIGHT + button->height()});
}
