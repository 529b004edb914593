#include "core/save/cipher.h"

#include <charconv>
#include <cstdint>

#include "core/config.h"
#include "platform/storage/digest.h"

namespace serialization {
namespace {

enum class Direction { Encipher, Decipher };

char lowByteOf(std::string_view time) {
  std::uint64_t seconds = 0;
  std::from_chars(time.data(), time.data() + time.size(), seconds, 16);
  return static_cast<char>(seconds & 0xff);
}

// Every byte is mixed with the keystream and with the enciphered byte before it.
std::string applyCipher(std::string_view input, std::string_view time, Direction direction) {
  const std::string keystream = digest::sha512(std::string(time) + UDIDvalue);
  std::string output(input);
  char feedback = lowByteOf(time);
  for (std::size_t i = 0; i < input.size(); ++i) {
    output[i] = static_cast<char>(input[i] ^ keystream[i % keystream.size()] ^ feedback);
    feedback = direction == Direction::Encipher ? output[i] : input[i];
  }
  return output;
}

// Halves a digest: of every four bytes, the first two are mixed with the last two.
std::string fold(std::string_view bytes) {
  std::string folded;
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    folded += static_cast<char>(bytes[i] ^ bytes[i + 2]);
    folded += static_cast<char>(bytes[i + 1] ^ bytes[i + 3]);
  }
  return folded;
}

}  // namespace

std::string encrypt(std::string_view text, std::string_view time) {
  return applyCipher(text, time, Direction::Encipher);
}

std::string decrypt(std::string_view bytes, std::string_view time) {
  return applyCipher(bytes, time, Direction::Decipher);
}

std::string generateFileHash(std::string_view bytes, std::string_view time) {
  const std::string key = deployment().saveKey + UDIDvalue + std::string(time);
  return digest::toHex(fold(digest::hmacSha256(key, bytes)));
}

}  // namespace serialization
