#include "platform/services/oauth1.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/storage/digest.h"

namespace services::oauth1 {
namespace {

using net::percentEncode;

net::Fields protocolParameters(const SignedRequest& request) {
  net::Fields fields = request.protocol;
  fields.emplace_back("oauth_consumer_key", request.client.key);
  if (!request.token.key.empty()) fields.emplace_back("oauth_token", request.token.key);
  fields.emplace_back("oauth_signature_method", "HMAC-SHA1");
  fields.emplace_back("oauth_timestamp", std::to_string(request.timestamp));
  fields.emplace_back("oauth_nonce", request.nonce);
  return fields;
}

// The scheme and the host in lower case, without the scheme's own port, and then the path.
std::string baseUri(std::string_view url) {
  const std::size_t pathStart = std::min(url.find('/', url.find("://") + 3), url.size());
  std::string origin(url.substr(0, pathStart));
  for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view defaultPort = origin.starts_with("https:") ? ":443" : ":80";
  if (origin.ends_with(defaultPort)) origin.resize(origin.size() - defaultPort.size());
  return origin.append(pathStart == url.size() ? "/" : url.substr(pathStart));
}

// They are sorted as they look once encoded.
std::string normalisedParameters(net::Fields fields) {
  std::ranges::sort(fields, {}, [](const auto& field) {
    return std::pair(percentEncode(field.first), percentEncode(field.second));
  });
  return net::encodeQuery(fields);
}

}  // namespace

std::string signatureBaseString(const SignedRequest& request) {
  const std::string_view url = request.url;
  const std::size_t queryStart = url.find('?');
  net::Fields fields = protocolParameters(request);
  fields.insert(fields.end(), request.form.begin(), request.form.end());
  if (queryStart != std::string_view::npos) {
    std::ranges::move(net::decodeQuery(url.substr(queryStart + 1)), std::back_inserter(fields));
  }
  return fmt::format("{}&{}&{}", request.method, percentEncode(baseUri(url.substr(0, queryStart))),
                     percentEncode(normalisedParameters(std::move(fields))));
}

std::string authorization(const SignedRequest& request) {
  const std::string key =
      percentEncode(request.client.secret) + '&' + percentEncode(request.token.secret);
  const std::string signature =
      digest::toBase64(digest::hmacSha1(key, signatureBaseString(request)));

  std::string header = "OAuth ";
  for (const auto& [name, value] : protocolParameters(request)) {
    header += fmt::format(R"({}="{}", )", name, percentEncode(value));
  }
  return header + fmt::format(R"(oauth_signature="{}")", percentEncode(signature));
}

}  // namespace services::oauth1
