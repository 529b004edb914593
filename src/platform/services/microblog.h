#pragma once

#include <string>

#include "platform/services/browser_login.h"
#include "platform/services/oauth1.h"

namespace services {

// The microblogging service. The first post has the player authorise the game in the system's
// browser; that is remembered on this computer until the service refuses it. A post uploads the
// picture first, and then publishes the text with the picture's id.
class Microblog {
 public:
  struct Config {
    std::string apiHost;
    oauth1::Credentials consumer;
    // Where the authorisation page sends the browser back to, as registered with the service,
    // which takes no other: `http://127.0.0.1:<port>/...`.
    std::string callback;
    std::function<BrowserLogin::Texts()> browserTexts;
  };

  // `Unheard`: nothing could listen at the callback address, so the player was never asked.
  enum class Outcome { Posted, Cancelled, Failed, Unheard };
  using Listener = std::function<void(Outcome)>;

  explicit Microblog(Config config) : config_(std::move(config)) {}

  void post(const std::string& message, const std::string& jpegPath, Listener listener);

 private:
  struct Post {
    std::string message;
    std::string jpegPath;
    Listener listener;
  };

  using TokenListener = std::function<void(const oauth1::Credentials&)>;

  void authorise(const Post& post);
  void askPlayer(const Post& post, const oauth1::Credentials& temporary);
  void requestToken(const Post& post, std::string_view path, const oauth1::Credentials& token,
                    net::Fields protocol, TokenListener onToken) const;
  void upload(const Post& post, const oauth1::Credentials& token) const;
  void publish(const Post& post, const oauth1::Credentials& token,
               const std::string& mediaId) const;
  net::Request signedPost(std::string_view path, const oauth1::Credentials& token,
                          net::Fields protocol = {}) const;

  Config config_;
  BrowserLogin browser_;
};

}  // namespace services
