// Digests and keyed hashes. Inputs and results are raw bytes unless a name says otherwise.
#pragma once

#include <string>
#include <string_view>

namespace digest {

std::string sha256(std::string_view data);
std::string sha512(std::string_view data);
std::string hmacSha1(std::string_view key, std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);

std::string toHex(std::string_view bytes);  // Lower case.
std::string toBase64(std::string_view bytes);

// Unguessable bytes from the system, as hexadecimal text.
std::string randomHex(int byteCount);

}  // namespace digest
