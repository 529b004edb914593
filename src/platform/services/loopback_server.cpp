#include "platform/services/loopback_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace services {
namespace {

constexpr int SOCKET_FLAGS = SOCK_NONBLOCK | SOCK_CLOEXEC;
// Browsers open spare connections that never say anything; the oldest give way.
constexpr int MOST_CLIENTS = 16;
constexpr std::size_t LONGEST_REQUEST = 65536;
constexpr std::size_t READ_BLOCK_BYTES = 4096;

// Appends what has arrived. False when no more will come.
bool receive(int descriptor, std::string& request) {
  std::array<char, READ_BLOCK_BYTES> block;
  while (request.size() < LONGEST_REQUEST) {
    const ssize_t count = ::recv(descriptor, block.data(), block.size(), 0);
    if (count <= 0) return count < 0 && (errno == EAGAIN || errno == EINTR);
    request.append(block.data(), static_cast<std::size_t>(count));
  }
  return false;
}

// From a request that starts "GET /path?query HTTP/1.1".
net::Fields queryOf(std::string_view request) {
  const std::string_view line = request.substr(0, request.find(" HTTP/"));
  const std::size_t mark = line.find('?');
  if (!line.starts_with("GET ") || mark == std::string_view::npos) return {};
  return net::decodeQuery(line.substr(mark + 1));
}

void reply(int descriptor, std::string_view status, std::string_view text) {
  const std::string response = fmt::format(
      "HTTP/1.1 {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\n"
      "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}",
      status, text.size(), text);
  ::send(descriptor, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackServer::Socket::~Socket() {
  if (descriptor >= 0) ::close(descriptor);
}

LoopbackServer::LoopbackServer(int port)
    : listener_(::socket(AF_INET, SOCK_STREAM | SOCKET_FLAGS, 0)) {
  const sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const auto* generic = reinterpret_cast<const sockaddr*>(&address);
  const int isReusable = 1;
  ::setsockopt(listener_.descriptor, SOL_SOCKET, SO_REUSEADDR, &isReusable, sizeof isReusable);
  if (::bind(listener_.descriptor, generic, sizeof address) == 0 &&
      ::listen(listener_.descriptor, MOST_CLIENTS) == 0) {
    port_ = port;
  }
}

std::optional<net::Fields> LoopbackServer::poll(
    const std::function<bool(const net::Fields&)>& isAwaited, const std::string& page) {
  acceptClients();
  std::optional<net::Fields> awaited;
  clients_.remove_if([&](Socket& client) {
    const bool isOpen = receive(client.descriptor, client.received);
    if (client.received.find("\r\n\r\n") == std::string::npos) return !isOpen;
    net::Fields query = queryOf(client.received);
    if (!awaited && isAwaited(query)) {
      awaited = std::move(query);
      reply(client.descriptor, "200 OK", page);
    } else {
      reply(client.descriptor, "404 Not Found", "");
    }
    return true;
  });
  return awaited;
}

void LoopbackServer::acceptClients() {
  for (int count = 0; count < MOST_CLIENTS; ++count) {
    const int descriptor = ::accept4(listener_.descriptor, nullptr, nullptr, SOCKET_FLAGS);
    if (descriptor < 0) return;
    clients_.emplace_back(descriptor);
    if (std::ssize(clients_) > MOST_CLIENTS) clients_.pop_front();
  }
}

}  // namespace services
