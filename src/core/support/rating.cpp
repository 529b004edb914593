// The prompt that asks the player to rate the game in its store.

#include "core/config.h"
#include "core/support/environment.h"
#include "core/text/localization.h"
#include "platform/native/native.h"
#include "platform/net/http.h"
#include "shop/parental_check.h"
#include "state/game_values.h"

namespace support {
namespace {

// Values of `gameValues.appRated`.
constexpr int MAY_ASK = 1;
// Compared with >=, so a larger stored value also counts as settled.
constexpr int SETTLED = 100;

// The numbers follow the order of the labels given to showAlert, from 1.
constexpr int RATE_BUTTON = 1;
constexpr int NEVER_BUTTON = 2;

constexpr char IOS_REVIEW_PAGE[] =
    "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=";

// Empty when the deployment names no store to open.
std::string reviewLink() {
  if (isAndroid) return "market://details?id=" + systemValues.rateId;
  std::string host = deployment().iosStoreHost;
  // A host configured without a scheme gets one here; an empty host stays empty.
  if (!host.empty() && host.find("://") == std::string::npos) host.insert(0, "http://");
  return net::urlFor(host, IOS_REVIEW_PAGE + systemValues.rateId);
}

// Runs only by way of the parental check. The question is settled even when there is no link to
// open.
void openReviewPage() {
  parentalCheck::hideDialog();
  gameValues.appRated = SETTLED;
  if (const std::string link = reviewLink(); !link.empty()) native::openUrl(link);
}

// Closing the alert without a button matches neither case, so the state stays at MAY_ASK and the
// next rateThis asks again.
void onAnswer(std::optional<int> button) {
  if (button == RATE_BUTTON) parentalCheck::guard(openReviewPage);
  if (button == NEVER_BUTTON) gameValues.appRated = SETTLED;
}

}  // namespace

bool rateThis() {
  if (systemValues.rateId.empty()) return false;
  // Zero means that the player has not been asked yet. The prompt appears on each call until
  // onAnswer or openReviewPage settles it.
  if (!gameValues.appRated) gameValues.appRated = MAY_ASK;
  if (gameValues.appRated == MAY_ASK) {
    native::showAlert(getTranslation("rate_game_label"), getTranslation("rate_game_message"),
                      {getTranslation("rate_button_ok"), getTranslation("rate_button_never")},
                      onAnswer);
  }
  return gameValues.appRated >= SETTLED;
}

}  // namespace support
