/*
 * Sends the player to a web page and waits for the browser to come back to a local port. A
 * successful listen must precede open, which refuses without a server. From then on each frame
 * polls the server and the notice, until a query arrives or the notice is gone.
 */
#include "platform/services/browser_login.h"

#include <charconv>

#include "platform/native/dialog.h"
#include "platform/native/native.h"
#include "platform/services/loopback_server.h"

namespace services {
namespace {

constexpr std::string_view LOOPBACK = "http://127.0.0.1:";

// 0 unless the address is on this computer and names its port. Anything but a path after the port
// would send the browser somewhere else.
int loopbackPort(std::string_view address) {
  if (!address.starts_with(LOOPBACK)) return 0;
  const char* end = address.data() + address.size();
  std::uint16_t port = 0;
  const auto [rest, error] = std::from_chars(address.data() + LOOPBACK.size(), end, port);
  // Parsing stops at the first character that is no digit and fails above 65535: "8080/done" gives
  // 8080, while "8080@host" and "70000" give 0.
  const bool isWhole = error == std::errc() && (rest == end || *rest == '/');
  return isWhole ? port : 0;
}

}  // namespace

BrowserLogin::BrowserLogin() = default;
BrowserLogin::~BrowserLogin() = default;

bool BrowserLogin::listen(const std::string& address) {
  abandon();
  const int port = loopbackPort(address);
  if (port == 0) return false;
  server_ = std::make_unique<LoopbackServer>(port);
  if (server_->port() != 0) return true;
  server_.reset();
  return false;
}

bool BrowserLogin::open(const std::string& url, const Texts& texts, Check isAwaited,
                        Listener listener) {
  // The browser comes last, so it is not opened without a server or while another login is
  // pending.
  if (!server_ || notice_ || !native::openUrl(url)) return false;
  listener_ = std::move(listener);
  notice_ = native::showCard(
      {.title = texts.title, .message = texts.message, .buttons = {texts.cancel}}, nullptr);
  poll_ = events::onFrame([this, isAwaited, page = texts.done] {
    const auto query = server_->poll(isAwaited, page);
    if (query || notice_->isRemoved()) finish(query);
  });
  return true;
}

void BrowserLogin::abandon() {
  poll_.cancel();
  server_.reset();
  listener_ = nullptr;
  if (notice_) native::dismissDialog(std::exchange(notice_, nullptr));
}

void BrowserLogin::finish(const std::optional<net::Fields>& query) {
  // Taken out first, because abandon clears the member, and called last, when the server and the
  // notice are gone.
  const Listener listener = std::move(listener_);
  abandon();
  listener(query);
}

}  // namespace services
