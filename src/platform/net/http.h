// HTTP without waiting. Every request gets exactly one answer, in a later step and never inside
// the call that made it. TLS peers are verified.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct FileUpload {
  std::string field;
  std::string path;
  std::string contentType;
};

struct Request {
  std::string method = "GET";
  // Empty: the service is not configured; the answer is an error, with no traffic.
  std::string url;
  Fields headers;
  std::string body;
  // With an upload the body is a multipart form made of these fields and the files.
  Fields form;
  std::vector<FileUpload> uploads;
  double timeoutSeconds = 30;
};

struct Response {
  bool isError = false;  // No answer came: no route, a time-out, a bad certificate.
  int status = 0;
  std::string body;

  bool isSuccess() const { return !isError && status >= 200 && status < 300; }
};

using ResponseListener = std::function<void(const Response&)>;

void request(Request request, ResponseListener listener = nullptr);

// Fetches into the file, which appears only when it has arrived whole.
void download(const std::string& url, const std::string& path,
              std::function<void(bool ok)> listener);

// The address of `path` on a configured host, which is "name[:port]" (reached by HTTPS) or starts
// with its own scheme. Empty when the host is.
std::string urlFor(std::string_view host, std::string_view path);

// Escapes all but the unreserved characters of RFC 3986.
std::string percentEncode(std::string_view text);
std::string encodeQuery(const Fields& fields);
Fields decodeQuery(std::string_view query);
// The value of the first field of that name; empty when there is none.
std::string fieldValue(const Fields& fields, std::string_view name);

// Whether a TCP connection can be made to a configured host; one that names its own port is tried
// there. Blocks for up to the time-out. False at once for an empty host.
bool canConnect(std::string_view host, int port, double timeoutSeconds);

// For the host: delivers the answers that have arrived. Without a window it first waits for every
// request in flight, so that answers come in the order asked and runs repeat exactly.
void advance();

}  // namespace net
