/*
 * Queues each request as a transfer in one shared list and answers it from `advance`. `send`
 * either leaves a request to the diversion or appends an exchange to the list. `advance` drives
 * libcurl, moves the finished exchanges out of the list and only then calls their listeners. A
 * listener may therefore make a new request: it joins the shared list, not the one being walked,
 * and is answered by a later `advance`.
 */
#include "platform/net/http.h"

#include <list>

#include "platform/base/module_state.h"
#include "platform/host/launch.h"
#include "platform/net/diversion.h"
#include "platform/net/transfer.h"
#include "platform/storage/files.h"

namespace net {
namespace {

constexpr int POLL_MILLISECONDS = 100;

struct Exchange {
  Exchange(CURLM* pool, Request request, bool followsRedirects, ResponseListener onAnswer)
      : transfer(pool, std::move(request), followsRedirects), listener(std::move(onAnswer)) {}

  Transfer transfer;
  ResponseListener listener;
};

struct State {
  ~State() {
    // Each transfer takes its handle out of the pool as it is destroyed, so the exchanges must go
    // while the pool still exists.
    exchanges.clear();
    curl_multi_cleanup(pool);
  }

  CURLM* pool = nullptr;  // Made for the first request with an address: offline, none is needed.
  std::list<Exchange> exchanges;
  Diversion diversion;
};

constinit ModuleState<State> self;

void send(Request request, bool followsRedirects, ResponseListener listener) {
  if (self->diversion && self->diversion(request, listener)) return;
  if (!self->pool && !request.url.empty()) self->pool = curl_multi_init();
  // Built in place, because a transfer can be neither copied nor moved: libcurl holds pointers
  // into it. Without an address the pool may still be null here.
  self->exchanges.emplace_back(self->pool, std::move(request), followsRedirects,
                               std::move(listener));
}

// Lets libcurl do what it can without waiting. True while any transfer is still under way.
bool pump() {
  int running = 0;
  int queued = 0;
  curl_multi_perform(self->pool, &running);
  // One call can complete several transfers, so messages are read until none is left. `finish`
  // only records the result; the handle stays in the pool until its transfer is destroyed.
  while (const CURLMsg* message = curl_multi_info_read(self->pool, &queued)) {
    for (Exchange& exchange : self->exchanges) {
      if (exchange.transfer.owns(message->easy_handle)) {
        exchange.transfer.finish(message->data.result);
      }
    }
  }
  return running > 0;
}

std::list<Exchange> takeFinished() {
  std::list<Exchange> finished;
  for (auto next = self->exchanges.begin(); next != self->exchanges.end();) {
    const auto exchange = next++;
    // Splicing relinks the node without moving the transfer, and keeps the order of the requests.
    // `next` has already stepped on, since `exchange` now belongs to the other list.
    if (exchange->transfer.isFinished()) finished.splice(finished.end(), self->exchanges, exchange);
  }
  return finished;
}

bool namesPort(CURLU* address) {
  char* port = nullptr;
  const bool found = curl_url_get(address, CURLUPART_PORT, &port, 0) == CURLUE_OK;
  curl_free(port);
  return found;
}

}  // namespace

void divert(Diversion diversion) { self->diversion = std::move(diversion); }

// Redirects are not followed: the request's headers may hold keys meant for this host alone.
void request(Request request, ResponseListener listener) {
  send(std::move(request), /*followsRedirects=*/false, std::move(listener));
}

void download(const std::string& url, const std::string& path,
              std::function<void(bool ok)> listener) {
  send({.url = url}, /*followsRedirects=*/true,
       [path, listener = std::move(listener)](const Response& response) {
         // The file is replaced only after a 2xx answer, so a 404 leaves the path untouched and
         // reports false.
         const bool ok = response.isSuccess() && files::replace(path, response.body);
         if (listener) listener(ok);
       });
}

bool canConnect(std::string_view host, int port, double timeoutSeconds) {
  if (host.empty()) return false;
  CURLU* address = curl_url();
  CURL* handle = newHandle("", timeoutSeconds);
  bool isConnected = false;
  if (curl_url_set(address, CURLUPART_URL, urlFor(host, "").c_str(), 0) == CURLUE_OK) {
    // CURLOPT_PORT would override a port in the address, so it is set only when there is none:
    // with `port` 443, "name:8080" is tried at 8080 and "name" at 443.
    if (!namesPort(address)) curl_easy_setopt(handle, CURLOPT_PORT, static_cast<long>(port));
    // Plain HTTP that stops after connecting is a bare TCP connection.
    curl_url_set(address, CURLUPART_SCHEME, "http", 0);
    curl_easy_setopt(handle, CURLOPT_CURLU, address);
    curl_easy_setopt(handle, CURLOPT_CONNECT_ONLY, 1L);
    isConnected = curl_easy_perform(handle) == CURLE_OK;
  }
  curl_easy_cleanup(handle);
  curl_url_cleanup(address);
  return isConnected;
}

void advance() {
  if (self->exchanges.empty()) return;
  // With a window this pumps once and goes on. Headless, it repeats until nothing is running,
  // sleeping in the poll between rounds.
  while (self->pool && pump() && host::isHeadless()) {
    curl_multi_poll(self->pool, nullptr, 0, POLL_MILLISECONDS, nullptr);
  }
  for (const Exchange& exchange : takeFinished()) {
    if (exchange.listener) exchange.listener(exchange.transfer.response());
  }
}

}  // namespace net
