// Diamonds for liking, following and sharing.

#include "core/analytics.h"
#include "gameplay/hud.h"
#include "gameplay/items.h"
#include "gameplay/items/effects.h"
#include "online/facebook_connect.h"
#include "online/social_post.h"
#include "online/twitter.h"
#include "platform/host/host.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "screens/menu_result.h"
#include "shop/iap_list.h"
#include "shop/megastore.h"

namespace gameSupport {
namespace {

constexpr double SHARE_REWARD_DELAY = 500;
constexpr double SHARE_REWARD_FLIGHT = 2300;
constexpr double SHARE_REWARD_LIFT = 10;

bool isUnclaimed(const char* key) { return iap_list::product(key).usedOnce == false; }

// A row that names no amount pays 0.
double rewardOf(const char* key) { return iap_list::product(key).addDiamonds.value_or(0); }

// The flag set after the first payment turns later calls away, until a profile reset clears it.
void payOnce(const char* key, const char* eventId) {
  if (!isUnclaimed(key)) return;
  addDiamondsScoreImmediately(rewardOf(key));
  iap_list::product(key).usedOnce = true;
  megastore::updateValidProductButtons();
  analytics::newEvent({eventId, 1});
}

// The amount joins the diamonds still to be added, not the balance as in `payOnce`. Start-up moves
// such a remainder into the balance when it has no run to restore.
void flyShareReward(Point from, double amount) {
  menu_result::hideShareMotivationGroup();
  gameValues.diamondsToAdd += amount;
  megastore::addDiamondsToAddWithEffect(from, from);
  timer::performWithDelay(SHARE_REWARD_FLIGHT, menu::menu_set_active);
}

// Paid only while the results screen offers it, which it does about once a day.
void IAP_addDiamondsForShareResult(double amount) {
  const Ref<Group> offer = menu_result::getShareMotivationGroup();
  if (!offer || !offer->isVisible) {
    menu::menu_set_active();
    return;
  }
  // The menu stays inactive until the second of two chained timers ends: 500 here and 2300 in
  // `flyShareReward`, 2800 in all.
  menu::menu_set_inactive();
  gameValues.shareResultTime = static_cast<double>(host::epochSeconds());
  // The callback holds its own reference to the offer and reads its position only when it fires.
  // With y = 300 and a height of 100 the diamonds start at 300 - 50 - 10 = 240, just above the
  // offer.
  timer::performWithDelay(SHARE_REWARD_DELAY, [offer, amount] {
    flyShareReward({offer->x, offer->y - offer->contentHeight() / 2 - SHARE_REWARD_LIFT}, amount);
  });
}

}  // namespace

// Only opens the page. The diamonds come from `IAP_facebookLikeUnlock`, and once they are claimed
// this does nothing.
void IAP_facebookLike() {
  if (isUnclaimed(productKey::FACEBOOK_LIKE)) G_facebookConnect->likePage();
}

void IAP_twitterFollow() {
  if (isUnclaimed(productKey::TWITTER_FOLLOW)) twitterClass::follow();
}

void IAP_facebookLikeUnlock() { payOnce(productKey::FACEBOOK_LIKE, "social:facebookLike"); }
void IAP_twitterFollowUnlock() { payOnce(productKey::TWITTER_FOLLOW, "social:twitterFollow"); }

void IAP_facebookResult() {
  socialPost::post({.icon = "icon_facebook_share",
                    .social = socialPost::Network::Facebook,
                    .callEvent = [] { G_facebookConnect->postResult(); }});
}

void IAP_twitterResult() {
  socialPost::post({.icon = "icon_twitter_share",
                    .social = socialPost::Network::Twitter,
                    .callEvent = twitterClass::tweetResult});
}

// The event is sent even if no offer was visible and nothing was paid, so it counts shares and not
// rewards.
void IAP_facebookResultUnlock() {
  IAP_addDiamondsForShareResult(rewardOf(productKey::FACEBOOK_RESULT));
  analytics::newEvent({"social:facebookResult", 1});
}

void IAP_twitterResultUnlock() {
  IAP_addDiamondsForShareResult(rewardOf(productKey::TWITTER_RESULT));
  analytics::newEvent({"social:twitterResult", 1});
}

}  // namespace gameSupport
