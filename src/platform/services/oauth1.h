// Signing requests by OAuth 1.0a with HMAC-SHA1 (RFC 5849).
#pragma once

#include <cstdint>
#include <string>

#include "platform/net/http.h"

namespace services::oauth1 {

struct Credentials {
  std::string key;
  std::string secret;
};

struct SignedRequest {
  std::string method;
  std::string url;       // May have a query.
  net::Fields form;      // A form-encoded body. A multipart or a JSON body is not signed.
  net::Fields protocol;  // Further "oauth_" parameters, such as the callback.
  Credentials client;
  Credentials token;  // Empty when asking for the first one.
  std::int64_t timestamp = 0;
  std::string nonce;
};

std::string signatureBaseString(const SignedRequest& request);
// The value of the request's "Authorization" header.
std::string authorization(const SignedRequest& request);

}  // namespace services::oauth1
