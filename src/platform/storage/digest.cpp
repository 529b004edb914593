/*
 * Wraps OpenSSL's hashes, keyed hashes and random source so that callers deal only in strings.
 * Each result is a string sized beforehand, which OpenSSL then fills in place. Raw digests contain
 * arbitrary bytes, zeros included, so they go through toHex or toBase64 where text is needed.
 */
#include "platform/storage/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <iterator>

namespace digest {
namespace {

const unsigned char* bytesOf(std::string_view text) {
  // OpenSSL reads a null key as "keep the previous one", and an empty view may be null.
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string roomFor(const EVP_MD* algorithm) {
  // OpenSSL writes the full digest without asking how much room there is, so the size must match
  // the algorithm: 32 bytes for SHA-256.
  std::string room(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
  return room;
}

std::string hmac(const EVP_MD* algorithm, std::string_view key, std::string_view data) {
  std::string result = roomFor(algorithm);
  HMAC(algorithm, bytesOf(key), static_cast<int>(key.size()), bytesOf(data), data.size(),
       bufferOf(result), nullptr);
  return result;
}

std::string hash(const EVP_MD* algorithm, std::string_view data) {
  std::string result = roomFor(algorithm);
  EVP_Digest(data.data(), data.size(), bufferOf(result), nullptr, algorithm, nullptr);
  return result;
}

}  // namespace

std::string sha256(std::string_view data) { return hash(EVP_sha256(), data); }
std::string sha512(std::string_view data) { return hash(EVP_sha512(), data); }

std::string hmacSha1(std::string_view key, std::string_view data) {
  return hmac(EVP_sha1(), key, data);
}

std::string hmacSha256(std::string_view key, std::string_view data) {
  return hmac(EVP_sha256(), key, data);
}

std::string toHex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    // Without the cast, a byte such as 0xff would be negative where char is signed, and would
    // print with a minus sign.
    fmt::format_to(std::back_inserter(text), "{:02x}", static_cast<unsigned char>(byte));
  }
  return text;
}

std::string toBase64(std::string_view bytes) {
  // Four characters for each group of three bytes, begun or full: 4 bytes need 6 / 3 * 4 = 8. The
  // zero that EVP_EncodeBlock adds lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
  return text;
}

// The text is twice as long as the count, 32 characters for 16 bytes. The count must not be
// negative.
std::string randomHex(int byteCount) {
  std::string bytes(static_cast<std::size_t>(byteCount), '\0');
  // Going on with guessable bytes would be worse than stopping.
  if (RAND_bytes(bufferOf(bytes), byteCount) != 1) std::abort();
  return toHex(bytes);
}

}  // namespace digest
