// What keeps a save file from being read or edited casually. Both the cipher and the hash depend on
// the device identifier and on `time`, the save time exactly as the file's name spells it.
#pragma once

#include <string>
#include <string_view>

namespace serialization {

// The result is as long as the input.
std::string encrypt(std::string_view text, std::string_view time);
std::string decrypt(std::string_view bytes, std::string_view time);

// The keyed hash of a file's enciphered bytes, as 32 hexadecimal digits.
std::string generateFileHash(std::string_view bytes, std::string_view time);

}  // namespace serialization
