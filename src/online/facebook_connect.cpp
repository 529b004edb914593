// Logging in to the social network, and out again.
#include "online/facebook_connect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/deployment.h"
#include "core/startup.h"
#include "core/text/localization.h"
#include "online/cloud_sync.h"
#include "online/social_common.h"
#include "screens/menu.h"
#include "screens/notification.h"
#include "state/records.h"

using services::SocialNetwork;

namespace {

constexpr char FRIENDS_PERMISSION[] = "user_friends";
constexpr char PUBLISH_PERMISSION[] = "publish_actions";

constexpr char LOGIN_TASK[] = "facebookLogin";
constexpr double LOGIN_TASK_TIMEOUT = 3000;
constexpr double SYNC_TASK_TIMEOUT = 6000;

// The answer lists permissions with a status each, and both must match in the same entry. A
// permission that is listed with another status, or not listed at all, counts as not granted.
bool isGranted(const Json& response, std::string_view permission) {
  return std::ranges::any_of(json::elements(response, "data"), [permission](const Json& entry) {
    return json::text(entry, "permission") == permission &&
           json::text(entry, "status") == "granted";
  });
}

}  // namespace

void FacebookConnect::init() {
  // Both login and logout call this, so only the first call may build the network and set up the
  // cloud store.
  if (network_) return;
  const Deployment& settings = deployment();
  network_.emplace(SocialNetwork::Config{.appId = settings.FACEBOOK_APP_ID,
                                         .webHost = settings.facebookWebHost,
                                         .graphHost = settings.facebookGraphHost,
                                         .redirect = settings.facebookRedirect,
                                         .browserTexts = social::browserLoginTexts});
  G_sync->init();
}

void FacebookConnect::loginToFacebook(LoginParams params) {
  // Replaces the callbacks of an earlier login that has not finished, so those will no longer be
  // run by finishLogin().
  login_ = std::move(params);
  init();
  // A login that only asks to publish leaves the cloud alone, and so must keep its records.
  if (!login_.askPublish) G_sync->logout();
  // Only a player who is not yet marked as connected sees the progress alert. For the others the
  // login goes on without it.
  if (!optionValues.connectedWithFacebook) {
    notification::showAlert({.text = getTranslation("facebook_connecting"),
                             .kind = notification::ALERT_PROGRESS,
                             .onYes = [this] { cancelConnection(); }});
  }
  // Two calls within STEP_DELAY open one login, with the later parameters.
  timer::cancel(loginTimer_);
  loginTimer_ = timer::performWithDelay(social::STEP_DELAY, [this] {
    G_startup->startTask(LOGIN_TASK, LOGIN_TASK_TIMEOUT);
    // The simulator's cloud sync has asked for its own, briefer task when it started.
    if (!isSimulator) G_startup->startTask(CloudSync::STARTUP_TASK, SYNC_TASK_TIMEOUT);
    openLogin(Attempt::First, "");
  });
}

void FacebookConnect::logoutFromFacebook(FunctionObj onComplete) {
  // Kept in login_ so that finishLogin() can deliver it once the network has logged out.
  login_.onComplete = std::move(onComplete);
  init();
  timer::cancel(loginTimer_);
  optionValues.connectedWithFacebook = false;
  network_->logout([this] {
    resetLoginState();
    finishLogin(true);
  });
}

// Opens a login and then asks which permissions were really given. onPermissions() judges the
// answer and may come back here once, with Attempt::Second and the one permission that is wanted.
void FacebookConnect::openLogin(Attempt attempt, const std::string& permission) {
  network_->login(permission, [this, attempt](SocialNetwork::LoginResult result) {
    if (result == SocialNetwork::LoginResult::Unheard) {
      social::reportUnheard("FACEBOOK login", deployment().facebookRedirect);
    }
    if (result != SocialNetwork::LoginResult::Opened) return failLogin();
    request("me/permissions", {},
            [this, attempt](const Json& response) { onPermissions(attempt, response); });
  });
}

void FacebookConnect::onPermissions(Attempt attempt, const Json& response) {
  // An unreadable answer must end the login, or the player would wait for it for ever.
  if (!response.is_object()) return failLogin();

  const bool hasFriends = isGranted(response, FRIENDS_PERMISSION);
  account_.isPublishAllowed = isGranted(response, PUBLISH_PERMISSION);
  // Must be set before setLoggedIn(), whose callback may ask isLogged().
  account_.isLogged = hasFriends;
  if (hasFriends) setLoggedIn();

  const bool lacksPermission =
      (login_.askFriends && !hasFriends) || (login_.askPublish && !account_.isPublishAllowed);
  // Only a first attempt may ask again, which keeps the player from being prompted without end. If
  // publish_actions is missing after the first login, a second one requests it; if it is still
  // missing then, finishLogin(false) follows.
  if (attempt == Attempt::First && lacksPermission) {
    openLogin(Attempt::Second, login_.askPublish ? PUBLISH_PERMISSION : FRIENDS_PERMISSION);
  } else if (login_.askPublish) {
    // A login for publishing ends without getUserInfo(), so the cloud session is left as it was.
    finishLogin(account_.isPublishAllowed);
  } else if (hasFriends) {
    getUserInfo();
    // The login counts as complete whatever becomes of the user's details, the cloud records and
    // the friends, which arrive through later answers.
    finishLogin(true);
  } else if (attempt == Attempt::Second) {
    finishLogin(false);
  }
}

void FacebookConnect::setLoggedIn() {
  // std::exchange returns the old value, so the success alert appears only when the option turns
  // from false to true.
  if (!std::exchange(optionValues.connectedWithFacebook, true)) {
    notification::showAlert({.text = getTranslation("facebook_sync_ok")});
  }
  invokeIfSet(refreshStateButtonCallback);
  // This can run for both attempts, when friends are granted at once but publishing is not, so the
  // task may be finished already.
  if (G_startup->isTaskDefined(LOGIN_TASK)) G_startup->finishTask(LOGIN_TASK);
}

void FacebookConnect::resetLoginState() {
  account_ = {};
  // Makes request() drop the answers still on their way. This and the cleared account come before
  // the callbacks, so that those see the player as logged out.
  ++resets_;
  G_sync->logout();
  invokeIfSet(refreshStateButtonCallback);
  invokeIfSet(mapRefreshCallback);
  notification::showAlert({.text = getTranslation("facebook_sync_wrong")});
}

void FacebookConnect::finishLogin(bool hasSucceeded) {
  // onComplete also marks a login as pending. Without it neither callback runs.
  if (!login_.onComplete) return;
  // Both callbacks are taken out before one of them runs. It can then start a new login without
  // losing that login's callbacks, and a second finishLogin() finds nothing to run.
  const FunctionObj onComplete = std::exchange(login_.onComplete, {});
  const FunctionObj onFail = std::exchange(login_.onFail, {});
  (hasSucceeded ? onComplete : onFail).execute();
}

void FacebookConnect::failLogin() {
  resetLoginState();
  finishLogin(false);
}

// Only the waiting ends. The login goes on, and may still succeed.
void FacebookConnect::cancelConnection() {
  notification::hideNotification();
  login_.onFail.execute();
}

void FacebookConnect::request(const std::string& path, const net::Fields& parameters,
                              ResponseHandler handler) {
  // The count is captured when the request is sent. If it was 0 then and a logout has raised it to
  // 1, the answer is ignored, and so is its error. For the same reason, when several requests fail
  // together, only the first reaches failLogin().
  network_->get(path, parameters,
                [this, handler, resets = resets_](const services::Answer& answer) {
                  if (resets != resets_) return;
                  if (answer.error) return failLogin();
                  handler(answer.response);
                });
}

void FacebookConnect::getUserInfo() {
  request("me", {{"fields", "name"}}, [this](const Json& response) {
    const auto id = json::text(response, "id");
    if (!id) return;
    G_sync->login({.facebookId = *id,
                   .facebookName = json::text(response, "name").value_or(""),
                   .accessToken = network_->session().accessToken,
                   .sessionExpiry = network_->session().expiry});
    getFriendsInfo();
  });
}

void FacebookConnect::getFriendsInfo() {
  if (!isLogged()) return;
  request("me/friends", {{"fields", "name"}}, [this](const Json& response) {
    if (!response.is_object()) return;
    account_.friends.clear();
    std::vector<std::string> ids;
    for (const Json& entry : json::elements(response, "data")) {
      const auto id = json::text(entry, "id");
      if (!id) continue;
      account_.friends[*id] = {.id = *id, .name = json::text(entry, "name").value_or("")};
      ids.push_back(*id);
    }
    if (ids.empty()) return menu::menu_set_active();
    // The friends must be in account_ before their levels are asked for, because setFriendLevel()
    // ignores an id that it does not find there.
    G_sync->getFriendsLevel(ids);
  });
}
