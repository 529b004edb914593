// One HTTP request on its way, as a libcurl handle and everything that the handle points into.
#pragma once

#include <curl/curl.h>

#include "platform/net/http.h"

namespace net {

// A handle with the options that all of the game's traffic shares.
CURL* newHandle(const std::string& url, double timeoutSeconds);

class Transfer {
 public:
  // Joins the pool, which must outlive it. A request without an address is finished at once.
  Transfer(CURLM* pool, Request request, bool followsRedirects);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  bool owns(const CURL* handle) const { return handle == handle_; }
  void finish(CURLcode result);
  bool isFinished() const { return isFinished_; }
  const Response& response() const { return response_; }

 private:
  void setHeaders();
  void setBody();
  void setForm();

  CURLM* pool_;
  Request request_;
  Response response_;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  curl_mime* form_ = nullptr;
  bool isFinished_ = false;
};

}  // namespace net
