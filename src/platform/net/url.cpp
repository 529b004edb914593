// Addresses and query strings.
#include <curl/curl.h>

#include <algorithm>

#include "platform/net/http.h"

namespace net {
namespace {

std::string percentDecode(std::string_view encoded) {
  std::string text(encoded);
  // Must come before the unescaping, or an encoded plus would become a space too: "a+b%2Bc" gives
  // "a b+c".
  std::ranges::replace(text, '+', ' ');
  int length = 0;
  // The length comes back separately because "%00" decodes to a zero byte, which would otherwise
  // end the text early.
  char* decoded = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
  text.assign(decoded, static_cast<std::size_t>(length));
  curl_free(decoded);
  return text;
}

// Splits at the first separator; without one the second half is empty.
std::pair<std::string_view, std::string_view> split(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

std::string urlFor(std::string_view host, std::string_view path) {
  if (host.empty()) return "";
  std::string url = host.find("://") == std::string_view::npos ? "https://" : "";
  url += host;
  if (url.ends_with('/')) url.pop_back();
  if (!path.empty() && !path.starts_with('/')) url += '/';
  return url.append(path);
}

std::string percentEncode(std::string_view text) {
  if (text.empty()) return "";  // To libcurl a length of 0 means "measure it yourself".
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

std::string encodeQuery(const Fields& fields) {
  std::string query;
  for (const auto& [name, value] : fields) {
    if (!query.empty()) query += '&';
    // Both halves are escaped before they are joined, so a separator inside a value cannot split
    // it: b = "x&y" becomes "b=x%26y".
    query += percentEncode(name) + '=' + percentEncode(value);
  }
  return query;
}

Fields decodeQuery(std::string_view query) {
  Fields fields;
  while (!query.empty()) {
    const auto [field, rest] = split(query, '&');
    // Only the first equals sign splits, so "k=a=b" gives k the value "a=b". In "a=1&&b" the empty
    // field is skipped and b gets an empty value.
    const auto [name, value] = split(field, '=');
    if (!field.empty()) fields.emplace_back(percentDecode(name), percentDecode(value));
    query = rest;
  }
  return fields;
}

std::string fieldValue(const Fields& fields, std::string_view name) {
  // Names must match exactly, including case.
  const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
  return found == fields.end() ? "" : found->second;
}

}  // namespace net
