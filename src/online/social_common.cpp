/*
 * Helpers for the steps around an online action: testing the connection, opening a page with a
 * reward, showing progress and logging why a login page did not open. They hold no state of their
 * own, so each can be called by itself.
 */
#include "online/social_common.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/support/environment.h"
#include "core/text/localization.h"
#include "platform/motion/timer.h"
#include "platform/native/native.h"
#include "platform/native/widgets.h"
#include "screens/notification.h"

namespace social {

bool requireConnection(const std::string& host) {
  if (support::testNetworkConnection(host)) return true;
  // The player is told here, so a caller has only to return on false.
  notification::showOfflineAlert();
  return false;
}

void visitForReward(const std::string& appLink, const std::string& webPage, Action reward) {
  // The web page is the fallback for when openUrl answers false to the application's link.
  if (!native::openUrl(appLink)) native::openUrl(webPage);
  timer::performWithDelay(STEP_DELAY, std::move(reward));
}

void showPostingAlert(std::string_view textKey) {
  native::setKeyboardFocus(nullptr);
  notification::showAlert({.text = getTranslation(textKey), .kind = notification::ALERT_PROGRESS});
}

services::BrowserLogin::Texts browserLoginTexts() {
  return {.title = getTranslation("browser_login_title"),
          .message = getTranslation("browser_login_message"),
          .cancel = getTranslation("dialog_cancel"),
          .done = getTranslation("browser_login_done")};
}

void reportUnheard(std::string_view attempt, const std::string& address) {
  G_log->warning(
      fmt::format("{} failed - nothing can listen at '{}': its port is taken, or it is not "
                  "http://127.0.0.1:<port>/...",
                  attempt, address));
}

}  // namespace social
