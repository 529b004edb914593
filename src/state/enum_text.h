// Enums that are stored as text, in saves and in data files.
//
// Such an enum counts from 0 and has a `storedTexts` overload that lists its texts in the same
// order. Any other enum is stored as its number.
#pragma once

#include <array>
#include <optional>
#include <string_view>

template <class... Texts>
constexpr auto textList(Texts... texts) {
  return std::array{std::string_view(texts)...};
}

template <class E>
concept TextEnum = requires(E value) {
  storedTexts(value);
};

template <TextEnum E>
inline constexpr auto ENUM_TEXTS = storedTexts(E{});

template <TextEnum E>
constexpr std::string_view toText(E value) {
  return ENUM_TEXTS<E>[static_cast<std::size_t>(value)];
}

template <TextEnum E>
constexpr std::optional<E> fromText(std::string_view text) {
  for (std::size_t i = 0; i < ENUM_TEXTS<E>.size(); ++i) {
    if (ENUM_TEXTS<E>[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}
