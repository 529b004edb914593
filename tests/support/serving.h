#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

// Serves on a free port of this machine for as long as it lives.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")),
        server_(server),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { server_.stop(); }

  const int port;

 private:
  httplib::Server& server_;
  std::jthread thread_;
};

// A port of this machine that nothing listens on now, for a server of the game's that the test
// must know in advance. Unlike a fixed one, it is not shared by tests that run side by side.
inline int freePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}
