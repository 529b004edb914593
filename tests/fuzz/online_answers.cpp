// The input is a JSON object of what the social network's graph and the cloud store answer, by
// address. A connected player launches the game, which logs in, merges and fetches their friends.
#include "core/save/save_files.h"
#include "fuzz/json_mutator.h"
#include "fuzz/session.h"
#include "platform/motion/timer.h"
#include "platform/net/http.h"
#include "platform/services/stored_login.h"
#include "platform/storage/files.h"

namespace {

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int PLAYERS_LEVEL = 4;

constexpr char SOUND_LOGIN[] = R"({
  "graph/me/permissions": {"data": [{"permission": "user_friends", "status": "granted"}]},
  "graph/me?": {"id": "100", "name": "Ada"},
  "cloud/users": {"objectId": "u", "sessionToken": "s", "facebookId": "100", "facebookName": "Ada",
                  "score": {"objectId": "a"}, "stars": {"objectId": "b"},
                  "level": {"objectId": "c"}, "profile": {"objectId": "d"},
                  "items": {"objectId": "e"}}})";

Json answers;

// The answer whose key is the longest beginning of the address. A text is sent as it stands.
net::Response responseTo(std::string_view url) {
  net::Response response{.isError = true};
  for (const auto& answer : answers.items()) {
    if (!url.starts_with("https://" + answer.key())) continue;
    const Json& body = answer.value();
    response = {.status = body.contains("error") ? BAD_REQUEST : OK,
                .body = body.is_string() ? body.get<std::string>() : json::encode(body)};
  }
  return response;
}

}  // namespace

// These take the place of the engine's own when the program is linked.
namespace net {

void request(Request request, ResponseListener listener) {
  if (!listener) return;
  timer::performWithDelay(0,
                          [listener, response = responseTo(request.url)] { listener(response); });
}

void download(const std::string& url, const std::string& path, std::function<void(bool)> listener) {
  request({.url = url}, [path, listener](const Response& response) {
    listener(response.isSuccess() && files::replace(path, response.body));
  });
}

bool canConnect(std::string_view, int, double) { return true; }
void advance() {}

}  // namespace net

// Nothing else is asked after a login that fails, so every change begins from one that succeeds.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  Json document = json::decode(fuzz::textOf(data, size)).value_or(Json::object());
  document.merge_patch(Json::parse(SOUND_LOGIN));
  fuzz::mutate(document, seed);
  return fuzz::store(json::encode(document), {data, room});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::textOf(data, size);
  answers = json::decode(input).value_or(Json());
  if (!answers.is_object()) return 0;
  answers["check"] = "";

  fuzz::Session session({.isPaid = false,
                         .settings = {{"NETWORK_CHECK_HOST", "check"},
                                      {"FACEBOOK_GRAPH_HOST", "graph"},
                                      {"PARSE_HOST", "cloud"}}});
  services::storedLogin::keep("social_network", {{"token", "t"}, {"expiry", "9999999999"}});
  serialization::writeSave(
      {{"optionValues", {{"connectedWithFacebook", true}}},
       {"gameValues", {{"level", PLAYERS_LEVEL}, {"levelUnlocked", PLAYERS_LEVEL}}}});
  session.finishStartup();
  session.tour(input);
  return 0;
}
