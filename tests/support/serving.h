#pragma once

#include <httplib.h>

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
