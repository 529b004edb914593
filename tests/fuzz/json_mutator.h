// Changes JSON value by value. Random bytes would hardly ever get past the parser.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "platform/storage/json.h"

namespace fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Makes a few changes, each at a random place.
void mutate(Json& document, unsigned seed);

// Puts the text into libFuzzer's buffer and answers its size; 0 when it does not fit.
std::size_t store(std::string_view text, std::span<std::uint8_t> buffer);

}  // namespace fuzz
