/*
 * Plays a social network and a microblogging service over HTTP on one loopback port, so that
 * sign-in and sharing can run without the real ones. A request passes from the server's handler
 * through read into requests_, then to answer, which tries faults first and after that picks a
 * branch by path. Some state carries over between requests: browse names the visitor, the login
 * page sends that id back as the code and keeps the challenge, and the token request must prove
 * that challenge. Uploads are not stored apart but counted from requests_, so recording has to
 * come before answering.
 */
#include "journeys/online/stand_in.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <sstream>

#include "platform/services/oauth1.h"
#include "platform/storage/digest.h"
#include "platform/storage/json.h"
#include "support/serving.h"

namespace {

using net::fieldValue;
using services::oauth1::Credentials;

constexpr int REDIRECT = 302;
// Holds no zero byte, so starts_with can take it as a C string and compares all three bytes.
constexpr char JPEG_MARK[] = "\xFF\xD8\xFF";
constexpr char UPLOAD_PATH[] = "/microblog/2/media/upload";
constexpr char TWEET_PATH[] = "/microblog/2/tweets";
const StandIn::Reply UNAUTHORISED{401, R"({"error": {"code": 190}})"};
const StandIn::Reply UNREGISTERED{400, R"({"error": {"code": 191}})"};
const StandIn::Reply INVALID{400, R"({"errors": [{"message": "Invalid request"}]})"};
const StandIn::Reply UNAPPROVED{
    403, R"({"errors": [{"code": 415, "message": "Callback URL not approved"}]})"};

StandIn::Reply success(const Json& content) { return {200, content.dump()}; }

StandIn::Request read(const httplib::Request& asked) {
  StandIn::Request request{.method = asked.method,
                           .path = asked.path,
                           .fields = {asked.params.begin(), asked.params.end()},
                           .headers = {asked.headers.begin(), asked.headers.end()},
                           .body = asked.body};
  // httplib keeps the parts of a multipart form apart from the other parameters. Joining them here
  // lets the answers look up a field without caring how it was sent; file names and part types are
  // dropped.
  for (const auto& [name, part] : asked.files) request.fields.emplace_back(name, part.content);
  return request;
}

httplib::Result fetch(const std::string& url, std::chrono::milliseconds patience) {
  // std::size counts the terminating zero, so the search starts at index 8, past both slashes of
  // the scheme. The address needs a path, because its first slash is where host and path are
  // split.
  const std::size_t pathStart = url.find('/', std::size("http://"));
  httplib::Client client(url.substr(0, pathStart));
  // The address goes out exactly as given; encoding it again could alter characters such as '+'.
  client.set_url_encode(false);
  client.set_read_timeout(patience);
  return client.Get(url.substr(pathStart));
}

// The challenge is the verifier's SHA-256 in the URL form of Base64 without padding. A hash of 32
// bytes makes 44 Base64 characters, the last of them '=', so swapping two characters back and
// adding one '=' restores the plain form. An empty challenge, as before a first login, becomes "="
// and matches no hash.
bool provesChallenge(const std::string& verifier, std::string challenge) {
  std::ranges::replace(challenge, '-', '+');
  std::ranges::replace(challenge, '_', '/');
  return digest::toBase64(digest::sha256(verifier)) == challenge + '=';
}

// Signs the request afresh with the timestamp and nonce it brought along, then compares the whole
// header, so a wrong token, secret, method or path shows as a difference. Extra protocol fields
// such as the callback must be passed in, or the expected header lacks them.
bool isSigned(const StandIn::Request& request, const std::string& host, const Credentials& token,
              const net::Fields& protocol = {}) {
  const net::Fields sent = StandIn::oauthFields(request);
  const std::string expected =
      services::oauth1::authorization({.method = request.method,
                                       .url = host + request.path,
                                       .protocol = protocol,
                                       .client = {StandIn::CONSUMER_KEY, StandIn::CONSUMER_SECRET},
                                       .token = token,
                                       .timestamp = std::stoll(fieldValue(sent, "oauth_timestamp")),
                                       .nonce = fieldValue(sent, "oauth_nonce")});
  // The server has taken the escapes out of the header.
  return fieldValue(request.headers, "Authorization") ==
         fieldValue(net::decodeQuery("header=" + expected), "header");
}

// OAuth 1 hands out its tokens as a form-encoded body, not as JSON, so this does not go through
// success.
StandIn::Reply grant(const Credentials& token) {
  return {200,
          net::encodeQuery({{"oauth_token", token.key}, {"oauth_token_secret", token.secret}})};
}

}  // namespace

struct StandIn::Server {
  httplib::Server http;
  // Declared after http and therefore destroyed before it, while the server it was given still
  // exists.
  std::optional<Serving> serving;
};

StandIn::StandIn()
    : redirect(fmt::format("http://127.0.0.1:{}/signed-in", freePort())),
      callback(fmt::format("http://127.0.0.1:{}/authorised", freePort())),
      server_(std::make_unique<Server>()) {
  const auto serve = [this](const httplib::Request& asked, httplib::Response& response) {
    // Recorded before it is answered, so answerUpload finds the current upload in its own count.
    // Requests that meet a fault are recorded too.
    requests_.push_back(read(asked));
    const Reply reply = answer(requests_.back());
    if (reply.status == REDIRECT) return response.set_redirect(reply.body);
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  };
  // One worker thread runs the handlers one after another, so they need no lock against each other
  // for requests_, people or codeChallenge_.
  server_->http.new_task_queue = [] { return new httplib::ThreadPool(1); };
  // Each connection closes after one request. An idle connection kept open would hold the only
  // worker and make the next client wait.
  server_->http.set_keep_alive_max_count(1).Get(".*", serve).Post(".*", serve).Put(".*", serve);
  server_->serving.emplace(server_->http);
}

// Defaulted here, where Server is a complete type, as unique_ptr needs that to delete it.
StandIn::~StandIn() = default;

net::Fields StandIn::oauthFields(const Request& request) {
  // The size of "OAuth" includes its terminating zero, so six characters go: the word and the
  // space after it. What is left, such as a="1", b="2", becomes a=1&b=2 and can be decoded like a
  // query.
  std::string query = fieldValue(request.headers, "Authorization").substr(std::size("OAuth"));
  std::erase_if(query, [](char c) { return c == '"' || c == ' '; });
  std::ranges::replace(query, ',', '&');
  return net::decodeQuery(query);
}

std::string StandIn::host() const {
  return "http://127.0.0.1:" + std::to_string(server_->serving->port);
}

void StandIn::browse(const std::string& url, const std::string& id) {
  using namespace std::chrono_literals;
  // Must be set before the page is fetched, because the login page reads it while answering.
  visitor_ = id;
  const httplib::Result page = fetch(url, 60s);
  // A failed assertion leaves browse but not the test that called it.
  ASSERT_TRUE(page && page->status == REDIRECT) << url;
  // The game answers only in its next step, and nobody needs to read that answer.
  fetch(page->get_header_value("Location"), 1ms);
}

std::vector<StandIn::Request> StandIn::requests(const std::string& pathStart) const {
  std::vector<Request> found;
  // Copies come back in order of arrival. This is a prefix match, so a longer path below the given
  // one is found as well.
  std::ranges::copy_if(requests_, std::back_inserter(found),
                       [&](const Request& request) { return request.path.starts_with(pathStart); });
  return found;
}

StandIn::Reply StandIn::answer(const Request& request) {
  const std::string& path = request.path;
  // A fault replaces the whole answer, side effects included: a login page at fault grants nothing
  // and keeps no challenge. If several keys fit, the shortest wins, since the map sorts "/graph"
  // before "/graph/me".
  for (const auto& [pathStart, reply] : faults) {
    if (path.starts_with(pathStart)) return reply;
  }
  if (path == "/dialog/oauth") return answerLoginPage(request);
  if (path.starts_with("/graph/")) return answerGraph(request);
  if (path.starts_with("/microblog/")) return answerMicroblog(request);
  // Any other path gets an empty reply with status 200.
  return {};
}

StandIn::Reply StandIn::answerLoginPage(const Request& request) {
  if (fieldValue(request.fields, "client_id") != APP_ID) return UNAUTHORISED;
  if (fieldValue(request.fields, "redirect_uri") != redirect) return UNREGISTERED;
  // Creates the person if the id is new, with no friends and nothing refused.
  Person& person = people[visitor_];
  std::istringstream scope(fieldValue(request.fields, "scope"));
  for (std::string permission; std::getline(scope, permission, ',');) {
    // With a scope of "a,b" and "b" refused, only "a" is added. Grants from earlier logins stay.
    if (!person.refuses.contains(permission)) person.granted.insert(permission);
  }
  // A later login overwrites this, so only the verifier of the latest one passes.
  codeChallenge_ = fieldValue(request.fields, "code_challenge");
  // The code is the visitor's id, which the token request turns straight into that person's token.
  return {REDIRECT, fieldValue(request.fields, "redirect_uri") + '?' +
                        net::encodeQuery(
                            {{"state", fieldValue(request.fields, "state")}, {"code", visitor_}})};
}

StandIn::Reply StandIn::answerGraph(const Request& request) {
  const std::string& path = request.path;
  // The picture and the token exchange come before the bearer check, so neither needs an access
  // token.
  if (path.ends_with("/picture")) return {200, picture};
  if (path == "/graph/oauth/access_token") {
    if (!provesChallenge(fieldValue(request.fields, "code_verifier"), codeChallenge_))
      return UNAUTHORISED;
    if (fieldValue(request.fields, "redirect_uri") != redirect) return UNREGISTERED;
    return success({{"access_token", tokenOf(fieldValue(request.fields, "code"))}});
  }

  // Tokens are not stored: each known id is turned into its token and compared, so "token-of-ann"
  // works once "ann" is in people.
  const auto bearer = std::ranges::find_if(people, [&](const auto& entry) {
    return fieldValue(request.headers, "Authorization") == "Bearer " + tokenOf(entry.first);
  });
  if (bearer == people.end()) return UNAUTHORISED;
  const auto& [id, person] = *bearer;

  if (path == "/graph/me") return success({{"id", id}, {"name", "Name of " + id}});
  if (path == "/graph/me/photos") {
    return person.granted.contains("publish_actions") ? success({{"id", "1"}}) : Reply{403, "{}"};
  }
  Json data = Json::array();
  if (path == "/graph/me/friends") {
    for (const auto& other : person.friends) data.push_back({{"id", other}, {"name", "A friend"}});
  } else {
    // Reached by every remaining graph path, not just by one for permissions.
    for (const auto& name : person.granted) {
      data.push_back({{"permission", name}, {"status", "granted"}});
    }
    for (const auto& name : person.refuses) {
      data.push_back({{"permission", name}, {"status", "declined"}});
    }
  }
  return success({{"data", data}});
}

StandIn::Reply StandIn::answerMicroblog(const Request& request) const {
  // Both token pairs are fixed, so the steps of the sign-in need no state between them. Which pair
  // a request must be signed with shows how far it has come.
  const Credentials temporary{"temporary", "temporary secret"};
  const Credentials lasting{"lasting", "lasting secret"};
  const net::Fields verifier{{"oauth_verifier", "agreed"}};

  const std::string& path = request.path;
  if (path.ends_with("/request_token")) {
    const std::string asked = fieldValue(oauthFields(request), "oauth_callback");
    // Tested before the signature, so a wrong callback gets 403 even if the signature is wrong
    // too.
    if (asked != callback) return UNAPPROVED;
    return isSigned(request, host(), {}, {{"oauth_callback", asked}}) ? grant(temporary)
                                                                      : UNAUTHORISED;
  }
  // Opened by a browser, so no signature is asked for. The query's fields go back to the callback
  // along with the verifier that the access_token step will demand.
  if (path.ends_with("/authorize")) {
    return {REDIRECT,
            callback + '?' + net::encodeQuery(request.fields) + '&' + net::encodeQuery(verifier)};
  }
  if (path.ends_with("/access_token")) {
    return isSigned(request, host(), temporary, verifier) ? grant(lasting) : UNAUTHORISED;
  }
  // From here on the lasting token is required, even to be told that a path does not exist.
  if (!isSigned(request, host(), lasting)) return UNAUTHORISED;
  if (path == UPLOAD_PATH) return answerUpload(request);
  if (path == TWEET_PATH) return answerTweet(request);
  return {404, "{}"};
}

StandIn::Reply StandIn::answerUpload(const Request& request) const {
  if (fieldValue(request.fields, "media_category") != "tweet_image" ||
      !fieldValue(request.fields, "media").starts_with(JPEG_MARK)) {
    return INVALID;
  }
  // The count includes this request, so the first upload gets 1 and the id "188001". Refused
  // uploads count as well: if the first was refused, the second gets "188002".
  const std::string id = mediaIdOf(static_cast<int>(std::ssize(requests(UPLOAD_PATH))));
  return success({{"data", {{"id", id}, {"media_key", "3_" + id}}}});
}

// The text with exactly one picture, which must have been uploaded.
StandIn::Reply StandIn::answerTweet(const Request& request) const {
  const Json content = json::decode(request.body).value_or(Json());
  const auto text = json::text(content, "text");
  const Json* media = json::member(content, "media");
  // The span points into content, which has to outlive it.
  const auto ids = media ? json::elements(*media, "media_ids") : std::span<const Json>();
  const int uploads = static_cast<int>(std::ssize(requests(UPLOAD_PATH)));
  // After two uploads "188001" and "188002" pass; before the first the range is empty and nothing
  // does. The id must be a JSON string, as a number does not equal one.
  const auto isUploaded = [uploads](const Json& id) {
    return std::ranges::any_of(std::views::iota(1, uploads + 1),
                               [&id](int upload) { return id == mediaIdOf(upload); });
  };
  // The size is tested before front() is called, which an empty span does not allow. The content
  // type must match exactly, without a charset.
  if (fieldValue(request.headers, "Content-Type") != "application/json" || !text ||
      ids.size() != 1 || !isUploaded(ids.front())) {
    return INVALID;
  }
  return {201, Json({{"data", {{"id", "1"}, {"text", *text}}}}).dump()};
}
