/*
 * Follows the maker's account and posts a result, each for a reward in the game. On Android
 * tweetResult shows a progress alert and posts through the client, whose answer arrives in
 * onPostEnded; elsewhere the system's share sheet does the posting and gives the reward itself.
 */
#include "online/twitter.h"

#include <fmt/format.h>

#include "core/config.h"
#include "gameplay/items.h"
#include "online/social_common.h"
#include "online/social_post.h"
#include "platform/services/microblog.h"
#include "screens/notification.h"

namespace twitterClass {
namespace {

using services::Microblog;

constexpr char MAKER_ACCOUNT[] = "Tessovar";

struct State {
  Microblog client{
      {.apiHost = deployment().twitterApiHost,
       .consumer = {deployment().twitterConsumerKey, deployment().twitterConsumerSecret},
       .callback = deployment().twitterCallback,
       .browserTexts = social::browserLoginTexts}};
};

constinit ModuleState<State> self;

// After a failure the alert stays, until the player closes it with its button.
void onPostEnded(Microblog::Outcome outcome) {
  // Unheard is a failure too, but one that the log has to explain, since the service's page was
  // not opened.
  if (outcome == Microblog::Outcome::Unheard) {
    social::reportUnheard("TWITTER post", deployment().twitterCallback);
  }
  if (outcome == Microblog::Outcome::Failed || outcome == Microblog::Outcome::Unheard) return;
  notification::hideNotification();
  // Any other outcome just takes the alert away, and the share screen stays open for another try.
  // The unlock is passed on as an action, to run after the celebration.
  if (outcome == Microblog::Outcome::Posted) {
    socialPost::showPostingSuccessfull("icon_twitter", gameSupport::IAP_twitterResultUnlock);
  }
}

}  // namespace

void follow() {
  if (!social::requireConnection(deployment().twitterWebHost)) return;
  social::visitForReward(fmt::format("twitter:///user?screen_name={}", MAKER_ACCOUNT),
                         net::urlFor(deployment().twitterMobileHost, MAKER_ACCOUNT),
                         gameSupport::IAP_twitterFollowUnlock);
}

void tweetResult() {
  if (!isAndroid) {
    return socialPost::showShareSheet("share_sheet_twitter", gameSupport::IAP_twitterResultUnlock);
  }
  social::showPostingAlert("twitter_tweet");
  self->client.post(socialPost::getSocialText(), socialPost::resultPicturePath(), onPostEnded);
}

}  // namespace twitterClass
