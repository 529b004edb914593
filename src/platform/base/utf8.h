// Walking UTF-8 text that may be malformed.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// The characters of the text; each malformed byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

// The longest start of the text that has at most `bytes` bytes and ends between two characters.
std::string_view truncate(std::string_view text, std::size_t bytes);

}  // namespace utf8
