#pragma once

#include <cstdint>
#include <string>

#include "platform/services/answer.h"
#include "platform/services/browser_login.h"

namespace services {

// The social network: a login by OAuth 2 in the system's browser, and requests to its graph. The
// login is remembered on this computer until it expires, is revoked or the player logs out.
class SocialNetwork {
 public:
  struct Config {
    std::string appId;
    std::string webHost;
    std::string graphHost;
    // Where the login page sends the browser back to, as registered with the service, which
    // takes no other: `http://127.0.0.1:<port>/...`.
    std::string redirect;
    std::function<BrowserLogin::Texts()> browserTexts;
  };

  struct Session {
    std::string accessToken;
    std::int64_t expiry = 0;  // Seconds since the epoch.
  };

  // `Unheard`: nothing could listen at the redirect address, so no browser was opened.
  enum class LoginResult { Opened, Cancelled, Failed, Unheard };
  using LoginListener = std::function<void(LoginResult)>;

  explicit SocialNetwork(Config config);

  // Without a permission to ask for, a remembered login opens with no browser. A login replaces
  // one that is still under way, which then gives no answer.
  void login(const std::string& permission, LoginListener listener);
  // Answers that are still on their way never arrive.
  void logout(Action onDone);
  const Session& session() const { return session_; }

  // An answer that is not JSON has a null `response` and no error.
  void get(const std::string& path, const net::Fields& parameters, AnswerListener listener);
  void postPhoto(const std::string& path, const net::Fields& fields, const std::string& jpegPath,
                 AnswerListener listener);
  // `userId` must be fit for the path of an address.
  void downloadPicture(const std::string& userId, const std::string& file,
                       std::function<void(bool ok)> listener) const;

 private:
  bool authorise(const std::string& permission, const LoginListener& listener);
  void redeem(const net::Fields& grant, const LoginListener& listener);
  net::Request authorised(net::Request request) const;
  net::ResponseListener answering(AnswerListener listener);
  void forgetSession();

  Config config_;
  Session session_;
  BrowserLogin browser_;
  // These two tell stale answers.
  int logins_ = 0;
  int logouts_ = 0;
};

}  // namespace services
