#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "platform/net/http.h"

namespace services {

// Just enough of a web server to catch a browser's redirect to this computer. It never waits.
class LoopbackServer {
 public:
  explicit LoopbackServer(int port);

  // 0 when the port could not be had.
  int port() const { return port_; }

  // Answers the requests that have arrived. The first whose query is the awaited one gets the page,
  // and its query is the result; the others are not found.
  std::optional<net::Fields> poll(const std::function<bool(const net::Fields&)>& isAwaited,
                                  const std::string& page);

 private:
  struct Socket {
    explicit Socket(int opened) : descriptor(opened) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    int descriptor;
    std::string received;
  };

  void acceptClients();

  Socket listener_;
  std::list<Socket> clients_;
  int port_ = 0;
};

}  // namespace services
