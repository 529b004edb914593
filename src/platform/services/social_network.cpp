#include "platform/services/social_network.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/services/stored_login.h"
#include "platform/storage/digest.h"

namespace services {
namespace {

constexpr char STORED_LOGIN[] = "social_network";
constexpr char BASIC_PERMISSIONS[] = "public_profile,user_friends";
constexpr int SECRET_BYTES = 32;
constexpr int LONGEST_SESSION_SECONDS = 60 * 24 * 3600;
constexpr int UNAUTHORISED_STATUS = 401;
constexpr int INVALID_TOKEN_CODE = 190;

SocialNetwork::Session loadSession() {
  const net::Fields stored = storedLogin::load(STORED_LOGIN);
  SocialNetwork::Session session{net::fieldValue(stored, "token")};
  const std::string expiry = net::fieldValue(stored, "expiry");
  std::from_chars(expiry.data(), expiry.data() + expiry.size(), session.expiry);
  session.expiry = std::min(session.expiry, host::epochSeconds() + LONGEST_SESSION_SECONDS);
  return session;
}

// The game can keep no secret of its own, so each login proves itself with a fresh one (RFC 7636).
std::string codeChallenge(const std::string& verifier) {
  std::string challenge = digest::toBase64(digest::sha256(verifier));
  std::ranges::replace(challenge, '+', '-');
  std::ranges::replace(challenge, '/', '_');
  std::erase(challenge, '=');
  return challenge;
}

bool refusesToken(const net::Response& response, const Json& content) {
  const Json* error = json::member(content, "error");
  return response.status == UNAUTHORISED_STATUS ||
         (error && json::number(*error, "code") == INVALID_TOKEN_CODE);
}

}  // namespace

SocialNetwork::SocialNetwork(Config config) : config_(std::move(config)), session_(loadSession()) {}

void SocialNetwork::login(const std::string& permission, LoginListener listener) {
  browser_.abandon();
  const LoginListener answer = [this, listener, login = ++logins_](LoginResult result) {
    timer::performWithDelay(0, [=, this] {
      if (login == logins_) listener(result);
    });
  };
  const bool isRemembered = !session_.accessToken.empty() && session_.expiry > host::epochSeconds();
  if (isRemembered && permission.empty()) return answer(LoginResult::Opened);
  if (config_.webHost.empty() || config_.graphHost.empty()) return answer(LoginResult::Failed);
  if (!browser_.listen(config_.redirect)) return answer(LoginResult::Unheard);
  if (!authorise(permission, answer)) answer(LoginResult::Failed);
}

bool SocialNetwork::authorise(const std::string& permission, const LoginListener& listener) {
  const std::string state = digest::randomHex(SECRET_BYTES);
  const std::string verifier = digest::randomHex(SECRET_BYTES);
  net::Fields query{{"client_id", config_.appId},
                    {"redirect_uri", config_.redirect},
                    {"response_type", "code"},
                    {"scope", permission.empty() ? BASIC_PERMISSIONS : permission},
                    {"state", state},
                    {"code_challenge", codeChallenge(verifier)},
                    {"code_challenge_method", "S256"}};
  if (!permission.empty()) query.emplace_back("auth_type", "rerequest");

  const auto isAwaited = [state](const net::Fields& fields) {
    return net::fieldValue(fields, "state") == state;
  };
  const auto onRedirect = [=, this](const std::optional<net::Fields>& fields) {
    const std::string code = fields ? net::fieldValue(*fields, "code") : "";
    if (code.empty()) return listener(LoginResult::Cancelled);
    redeem({{"grant_type", "authorization_code"},
            {"client_id", config_.appId},
            {"redirect_uri", config_.redirect},
            {"code", code},
            {"code_verifier", verifier}},
           listener);
  };
  return browser_.open(net::urlFor(config_.webHost, "/dialog/oauth?" + net::encodeQuery(query)),
                       config_.browserTexts(), isAwaited, onRedirect);
}

void SocialNetwork::redeem(const net::Fields& grant, const LoginListener& listener) {
  const auto onResponse = [this, listener, login = logins_](const net::Response& response) {
    if (login != logins_) return;
    const Json content = json::decode(response.body).value_or(Json());
    const std::string token = json::text(content, "access_token").value_or("");
    if (!response.isSuccess() || token.empty()) return listener(LoginResult::Failed);

    const double lifetime =
        std::clamp<double>(json::number(content, "expires_in").value_or(LONGEST_SESSION_SECONDS), 0,
                           LONGEST_SESSION_SECONDS);
    session_ = {token, host::epochSeconds() + static_cast<std::int64_t>(lifetime)};
    storedLogin::keep(STORED_LOGIN,
                      {{"token", token}, {"expiry", std::to_string(session_.expiry)}});
    listener(LoginResult::Opened);
  };
  net::request({.method = "POST",
                .url = net::urlFor(config_.graphHost, "/oauth/access_token"),
                .body = net::encodeQuery(grant)},
               onResponse);
}

void SocialNetwork::logout(Action onDone) {
  ++logins_;
  ++logouts_;
  browser_.abandon();
  forgetSession();
  timer::performWithDelay(0, std::move(onDone));
}

void SocialNetwork::get(const std::string& path, const net::Fields& parameters,
                        AnswerListener listener) {
  const std::string target = parameters.empty() ? path : path + '?' + net::encodeQuery(parameters);
  net::request(authorised({.url = net::urlFor(config_.graphHost, target)}),
               answering(std::move(listener)));
}

void SocialNetwork::postPhoto(const std::string& path, const net::Fields& fields,
                              const std::string& jpegPath, AnswerListener listener) {
  net::request(authorised({.method = "POST",
                           .url = net::urlFor(config_.graphHost, path),
                           .form = fields,
                           .uploads = {{"source", jpegPath, "image/jpeg"}}}),
               unhurried(answering(std::move(listener))));
}

void SocialNetwork::downloadPicture(const std::string& userId, const std::string& file,
                                    std::function<void(bool ok)> listener) const {
  net::download(net::urlFor(config_.graphHost, userId + "/picture?type=square"), file,
                std::move(listener));
}

net::Request SocialNetwork::authorised(net::Request request) const {
  request.headers.emplace_back("Authorization", "Bearer " + session_.accessToken);
  return request;
}

net::ResponseListener SocialNetwork::answering(AnswerListener listener) {
  return [this, listener, logouts = logouts_](const net::Response& response) {
    if (logouts != logouts_) return;
    const Json content = json::decode(response.body).value_or(Json());
    if (refusesToken(response, content)) forgetSession();
    listener({!response.isSuccess(), content});
  };
}

void SocialNetwork::forgetSession() {
  session_ = {};
  storedLogin::forget(STORED_LOGIN);
}

}  // namespace services
