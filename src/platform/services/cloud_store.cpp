/*
 * Turns operations on Parse objects into HTTP requests and the responses into answers. All of them
 * end in send, which adds the application's keys and, once a login has succeeded, the session
 * token. Each request remembers the login number it started under, and a response that comes back
 * under another number is dropped without calling its listener. The callbacks use the store
 * itself, so it has to outlive its requests.
 */
#include "platform/services/cloud_store.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "platform/net/http.h"

namespace services {
namespace {

constexpr int INVALID_SESSION_CODE = 209;

// Users have a path of their own; a class named "Score" gives "/classes/Score".
std::string classPath(std::string_view className) {
  if (className == CloudStore::USER_CLASS) return "/users";
  return "/classes/" + net::percentEncode(className);
}

std::string objectPath(const CloudStore::Object& object) {
  return classPath(object.className) + '/' + net::percentEncode(object.id);
}

}  // namespace

void CloudStore::logIn(const Json& authData, AnswerListener listener) {
  // With an earlier token the server would add the identity to that token's user.
  logOut();
  create(USER_CLASS, {{"authData", authData}}, [this, listener](const Answer& answer) {
    // Stored before the listener runs, so requests made from inside it already act for the new
    // user.
    if (!answer.error) sessionToken_ = json::text(answer.response, "sessionToken").value_or("");
    listener(answer);
  });
}

void CloudStore::logOut() {
  sessionToken_.clear();
  // Raised even when there was no token, so that a login still under way is dropped as well.
  ++login_;
}

void CloudStore::create(std::string_view className, const Json& fields, AnswerListener listener) {
  send("POST", classPath(className), json::encode(fields), std::move(listener));
}

void CloudStore::get(const Object& object, AnswerListener listener) {
  send("GET", objectPath(object), "", std::move(listener));
}

void CloudStore::update(const Object& object, const Json& fields, AnswerListener listener) {
  send("PUT", objectPath(object), json::encode(fields), std::move(listener));
}

void CloudStore::link(const Object& object, const std::string& field, const Object& target,
                      AnswerListener listener) {
  Json fields;
  fields[field] = {{"__type", "Pointer"}, {"className", target.className}, {"objectId", target.id}};
  update(object, fields, std::move(listener));
}

// Sent as a body, because a long list of values would not fit into an address.
void CloudStore::query(std::string_view className, Json constraints, AnswerListener listener) {
  // Parse treats a POST with this field as the method named in it.
  constraints["_method"] = "GET";
  send("POST", classPath(className), json::encode(constraints), std::move(listener));
}

std::string CloudStore::isoDate(std::int64_t epochSeconds) {
  // In UTC, with fixed milliseconds because the input is whole seconds: 0 gives
  // "1970-01-01T00:00:00.000Z".
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", fmt::gmtime(std::time_t{epochSeconds}));
}

void CloudStore::send(std::string method, std::string_view path, std::string body,
                      AnswerListener listener) {
  net::Request request{.method = std::move(method),
                       .url = net::urlFor(config_.host, path),
                       .headers = {{"X-Parse-Application-Id", config_.applicationId},
                                   {"X-Parse-REST-API-Key", config_.restKey}},
                       .body = std::move(body)};
  if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
  if (!sessionToken_.empty()) request.headers.emplace_back("X-Parse-Session-Token", sessionToken_);

  net::request(std::move(request), [this, listener, login = login_](const net::Response& response) {
    if (login != login_) return;
    // A body that does not decode becomes null, which is no object and therefore counts as an
    // error below.
    const Json content = json::decode(response.body).value_or(Json());
    const bool error = !response.isSuccess() || !content.is_object();
    // Only the token goes, not the login number, so other answers still arrive; later requests are
    // sent without a token until the next login.
    if (error && json::number(content, "code") == INVALID_SESSION_CODE) sessionToken_.clear();
    if (listener) listener({error, content});
  });
}

}  // namespace services
