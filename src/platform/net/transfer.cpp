/*
 * Turns a request into a configured libcurl handle, adds it to the pool and gathers the answer in
 * `response_`. The constructor sets options, headers and body before the handle joins the pool;
 * from then on `receive` appends what arrives, and `finish` ends the transfer with a status or an
 * error. libcurl keeps pointers to the response body, the header list, the form and the request
 * body, so the object must stay in place until its destructor has detached the handle.
 */
#include "platform/net/transfer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/host/launch.h"

namespace net {
namespace {

// 16 × 1,048,576 = 16,777,216 bytes. A body of exactly that size still passes.
constexpr std::size_t MAX_BODY_BYTES = std::size_t{16} << 20;
constexpr long MAX_REDIRECTS = 5;

std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + size * count > MAX_BODY_BYTES) return 0;  // Ends the transfer with an error.
  body.append(bytes, size * count);
  return size * count;
}

// Header values may come from a server, and a line break in one would start a header of its own.
bool hasLineBreak(const Fields& headers) {
  return std::ranges::any_of(headers, [](const auto& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
  });
}

}  // namespace

CURL* newHandle(const std::string& url, double timeoutSeconds) {
  CURL* handle = curl_easy_init();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // To libcurl a time-out of 0 means no limit, so anything under a millisecond is raised to 1:
  // 0.0004 s would otherwise be cut to 0 and might wait for ever.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                   std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
  return handle;
}

Transfer::Transfer(CURLM* pool, Request request, bool followsRedirects)
    : pool_(pool), request_(std::move(request)) {
  if (request_.url.empty() || hasLineBreak(request_.headers)) {
    // No handle has been made yet. `finish` does not touch it when given an error, and the
    // destructor returns early when it is null.
    finish(CURLE_URL_MALFORMAT);
    return;
  }
  handle_ = newHandle(request_.url, request_.timeoutSeconds);
  curl_easy_setopt(handle_, CURLOPT_USERAGENT, fmt::format("Orbitune/{}", host::version()).c_str());
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, followsRedirects ? 1L : 0L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &response_.body);
  setHeaders();
  setBody();
  // A handle that the pool refuses would never produce a message, so it is finished here and its
  // listener still gets an answer.
  if (curl_multi_add_handle(pool_, handle_) != CURLM_OK) finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
  if (!handle_) return;
  // The handle leaves the pool first and is then freed; the header list and the form go last,
  // because the handle refers to them.
  curl_multi_remove_handle(pool_, handle_);
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
  curl_mime_free(form_);
}

void Transfer::finish(CURLcode result) {
  isFinished_ = true;
  if (result != CURLE_OK) {
    // Replaces the whole response, so part of a body that arrived before the failure is dropped
    // and the status is 0.
    response_ = {.isError = true};
    return;
  }
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
}

void Transfer::setHeaders() {
  // Without this, an upload first waits up to a second for the server's leave to go on.
  headers_ = curl_slist_append(headers_, "Expect:");
  for (const auto& [name, value] : request_.headers) {
    // libcurl copies the line into the list, so the temporary string may go at once.
    headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

void Transfer::setBody() {
  if (request_.method == "HEAD") {
    // Without this libcurl would wait for the body that the length in a HEAD answer announces but
    // that never comes.
    curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
  } else if (!request_.uploads.empty()) {
    setForm();
  } else if (request_.method != "GET" || !request_.body.empty()) {
    // The explicit size lets the body hold zero bytes. libcurl does not copy the data: it reads
    // from `request_` while sending. A POST with an empty body also comes this way and sends a
    // length of 0.
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
  }
  // Changes only the method's name. The options above decide how the body is sent, so a PUT
  // travels like a POST under another name.
  curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
}

void Transfer::setForm() {
  form_ = curl_mime_init(handle_);
  for (const auto& [name, value] : request_.form) {
    curl_mimepart* part = curl_mime_addpart(form_);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, value.data(), value.size());
  }
  for (const FileUpload& upload : request_.uploads) {
    curl_mimepart* part = curl_mime_addpart(form_);
    curl_mime_name(part, upload.field.c_str());
    // Only the path is handed over here. The file is read while the transfer runs, so it must stay
    // in place until then, whereas the form values above are copied at once.
    curl_mime_filedata(part, upload.path.c_str());
    curl_mime_type(part, upload.contentType.c_str());
  }
  curl_easy_setopt(handle_, CURLOPT_MIMEPOST, form_);
}

}  // namespace net
