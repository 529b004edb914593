#include "platform/services/microblog.h"

#include <nlohmann/json.hpp>

#include "platform/services/answer.h"
#include "platform/services/stored_login.h"
#include "platform/storage/digest.h"

namespace services {
namespace {

constexpr char STORED_LOGIN[] = "microblog";
constexpr char TOKEN_FIELD[] = "oauth_token";
constexpr char SECRET_FIELD[] = "oauth_token_secret";
constexpr int NONCE_BYTES = 16;
constexpr int CREATED_STATUS = 201;
constexpr int UNAUTHORISED_STATUS = 401;
constexpr char MEDIA_CATEGORY[] = "tweet_image";

std::optional<oauth1::Credentials> readToken(const net::Fields& fields) {
  oauth1::Credentials token{net::fieldValue(fields, TOKEN_FIELD),
                            net::fieldValue(fields, SECRET_FIELD)};
  if (token.key.empty() || token.secret.empty()) return std::nullopt;
  return token;
}

// The "id" of what the answer says it has made. A refused token is forgotten, so that the next
// post has the player authorise the game again.
std::optional<std::string> createdId(const net::Response& response) {
  if (response.status == UNAUTHORISED_STATUS) storedLogin::forget(STORED_LOGIN);
  const Json content = json::decode(response.body).value_or(Json());
  const Json* data = json::member(content, "data");
  return response.isSuccess() && data ? json::text(*data, "id") : std::nullopt;
}

}  // namespace

void Microblog::post(const std::string& message, const std::string& jpegPath, Listener listener) {
  const Post post{message, jpegPath, unhurried(std::move(listener))};
  if (const auto token = readToken(storedLogin::load(STORED_LOGIN))) return upload(post, *token);
  authorise(post);
}

void Microblog::authorise(const Post& post) {
  if (config_.apiHost.empty()) return post.listener(Outcome::Failed);
  if (!browser_.listen(config_.callback)) return post.listener(Outcome::Unheard);
  requestToken(post, "/oauth/request_token", {}, {{"oauth_callback", config_.callback}},
               [this, post](const oauth1::Credentials& temporary) { askPlayer(post, temporary); });
}

void Microblog::askPlayer(const Post& post, const oauth1::Credentials& temporary) {
  const auto isAwaited = [key = temporary.key](const net::Fields& query) {
    return net::fieldValue(query, TOKEN_FIELD) == key || net::fieldValue(query, "denied") == key;
  };
  const auto onToken = [this, post](const oauth1::Credentials& token) {
    storedLogin::keep(STORED_LOGIN, {{TOKEN_FIELD, token.key}, {SECRET_FIELD, token.secret}});
    upload(post, token);
  };
  const auto onRedirect = [=, this](const std::optional<net::Fields>& query) {
    const std::string verifier = query ? net::fieldValue(*query, "oauth_verifier") : "";
    if (verifier.empty()) return post.listener(Outcome::Cancelled);
    requestToken(post, "/oauth/access_token", temporary, {{"oauth_verifier", verifier}}, onToken);
  };
  const std::string page = net::urlFor(
      config_.apiHost, "/oauth/authorize?" + net::encodeQuery({{TOKEN_FIELD, temporary.key}}));
  if (!browser_.open(page, config_.browserTexts(), isAwaited, onRedirect)) {
    post.listener(Outcome::Failed);
  }
}

void Microblog::requestToken(const Post& post, std::string_view path,
                             const oauth1::Credentials& token, net::Fields protocol,
                             TokenListener onToken) const {
  net::request(signedPost(path, token, std::move(protocol)),
               [post, onToken](const net::Response& response) {
                 const auto granted = readToken(net::decodeQuery(response.body));
                 if (!response.isSuccess() || !granted) return post.listener(Outcome::Failed);
                 onToken(*granted);
               });
}

void Microblog::upload(const Post& post, const oauth1::Credentials& token) const {
  net::Request request = signedPost("/2/media/upload", token);
  request.form = {{"media_category", MEDIA_CATEGORY}};
  request.uploads = {{"media", post.jpegPath, "image/jpeg"}};
  net::request(std::move(request), [this, post, token](const net::Response& response) {
    const auto mediaId = createdId(response);
    if (!mediaId) return post.listener(Outcome::Failed);
    publish(post, token, *mediaId);
  });
}

void Microblog::publish(const Post& post, const oauth1::Credentials& token,
                        const std::string& mediaId) const {
  net::Request request = signedPost("/2/tweets", token);
  request.headers.emplace_back("Content-Type", "application/json");
  request.body =
      json::encode({{"text", post.message}, {"media", {{"media_ids", Json::array({mediaId})}}}});
  net::request(std::move(request), [post](const net::Response& response) {
    const bool isPosted = createdId(response).has_value() && response.status == CREATED_STATUS;
    post.listener(isPosted ? Outcome::Posted : Outcome::Failed);
  });
}

net::Request Microblog::signedPost(std::string_view path, const oauth1::Credentials& token,
                                   net::Fields protocol) const {
  net::Request request{.method = "POST", .url = net::urlFor(config_.apiHost, path)};
  request.headers.emplace_back("Authorization",
                               oauth1::authorization({.method = request.method,
                                                      .url = request.url,
                                                      .protocol = std::move(protocol),
                                                      .client = config_.consumer,
                                                      .token = token,
                                                      .timestamp = host::epochSeconds(),
                                                      .nonce = digest::randomHex(NONCE_BYTES)}));
  return request;
}

}  // namespace services
