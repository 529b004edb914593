#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/node.h"
#include "platform/net/http.h"

namespace services {

class LoopbackServer;

// A detour through the system's browser: the player answers a service's page there, and the service
// redirects the browser to a port of this computer. The game runs on meanwhile, under a notice that
// lets the player give up.
class BrowserLogin {
 public:
  // The notice, in the player's language. The browser shows `done` when the redirect has arrived.
  struct Texts {
    std::string title;
    std::string message;
    std::string cancel;
    std::string done;
  };

  // Tells the awaited redirect from any other request, which anyone could send to the port.
  using Check = std::function<bool(const net::Fields& query)>;
  // The query of the redirect; absent when the player gave up.
  using Listener = std::function<void(const std::optional<net::Fields>& query)>;

  BrowserLogin();
  ~BrowserLogin();

  // Drops any earlier login and listens on the port of the address that the service sends the
  // browser back to; the service matches the whole address. False when it is not
  // `http://127.0.0.1:<port>` with nothing or a path after it, or when the port is taken.
  bool listen(const std::string& address);
  // After `listen`. False, and no answer, when there is no browser to open.
  bool open(const std::string& url, const Texts& texts, Check isAwaited, Listener listener);
  // Ends the login without an answer.
  void abandon();

 private:
  void finish(const std::optional<net::Fields>& query);

  std::unique_ptr<LoopbackServer> server_;
  Subscription poll_;
  Ref<Group> notice_;
  Listener listener_;
};

}  // namespace services
