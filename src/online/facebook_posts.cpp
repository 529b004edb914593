// Liking the maker's page, and posting a result.
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "gameplay/items.h"
#include "online/facebook_connect.h"
#include "online/social_common.h"
#include "online/social_post.h"
#include "screens/menu.h"
#include "screens/notification.h"

void FacebookConnect::likePage() {
  const Deployment& settings = deployment();
  if (!social::requireConnection(settings.facebookWebHost)) return;
  // The id becomes part of both the app's address and the web address, so it is encoded once for
  // the two.
  const std::string page = net::percentEncode(settings.FACEBOOK_PAGE_ID);
  social::visitForReward("fb://profile/" + page, net::urlFor(settings.facebookMobileHost, page),
                         gameSupport::IAP_facebookLikeUnlock);
}

void FacebookConnect::postResult() {
  if (!social::requireConnection(deployment().facebookWebHost)) return;
  if (!isAndroid) {
    socialPost::showShareSheet("share_sheet_facebook", gameSupport::IAP_facebookResultUnlock);
  } else if (account_.isPublishAllowed) {
    timer::performWithDelay(social::STEP_DELAY, [this] { postPhoto(); });
  } else {
    // finishLogin() runs onComplete here only if publishing was granted, so postPhoto() is not
    // reached without the permission.
    loginToFacebook({.onComplete = FunctionObj([this] { postPhoto(); }),
                     .onFail = FunctionObj(menu::menu_set_active),
                     .askPublish = true});
  }
}

// Needs network_ to exist. Both callers see to that, since publishing can only be allowed after a
// login, and a login calls init().
void FacebookConnect::postPhoto() {
  social::showPostingAlert("facebook_posting");
  const net::Fields fields{
      {"name", socialPost::getSocialText()}, {"caption", ""}, {"description", ""}};
  const auto onAnswer = [this](const services::Answer& answer) {
    // An answer without an id counts as a failed post, even if it reports no error.
    if (answer.error || !json::member(answer.response, "id")) return failLogin();
    // A logout during the upload clears this flag, and then no success is shown for the old
    // account.
    if (!account_.isPublishAllowed) return;
    notification::hideNotification();
    socialPost::showPostingSuccessfull("icon_facebook", gameSupport::IAP_facebookResultUnlock);
  };
  network_->postPhoto("me/photos", fields, socialPost::resultPicturePath(), onAnswer);
}
