#pragma once

#include <string>
#include <string_view>

#include "platform/services/answer.h"

namespace services {

// A client of the Parse REST interface, acting for one user at a time. Anything but a successful
// status with a JSON object is an error, and answers that belong to an earlier login never arrive.
class CloudStore {
 public:
  struct Config {
    std::string host;  // With the path that the server is mounted at.
    std::string applicationId;
    std::string restKey;
  };

  struct Object {
    std::string className;
    std::string id;
  };

  static constexpr char USER_CLASS[] = "_User";

  explicit CloudStore(Config config) : config_(std::move(config)) {}

  // Finds or creates the user with that outside identity, and answers the user's record.
  void logIn(const Json& authData, AnswerListener listener);
  void logOut();

  void create(std::string_view className, const Json& fields, AnswerListener listener);
  void get(const Object& object, AnswerListener listener);
  // Changes the given fields and keeps the others.
  void update(const Object& object, const Json& fields, AnswerListener listener = nullptr);
  // Makes the field a pointer to the target.
  void link(const Object& object, const std::string& field, const Object& target,
            AnswerListener listener = nullptr);
  // The answer lists the matching records under "results".
  void query(std::string_view className, Json constraints, AnswerListener listener);

  static std::string isoDate(std::int64_t epochSeconds);

 private:
  void send(std::string method, std::string_view path, std::string body, AnswerListener listener);

  Config config_;
  std::string sessionToken_;
  int login_ = 0;  // Counts logins and logouts, to tell stale answers.
};

}  // namespace services
