/*
 * Turns JSON text into values and back, and reads members out of values whose shape is not known
 * beforehand. Two ways lead in: decode answers nothing on bad text, while loadAsset throws,
 * because a broken shipped file cannot be recovered from at run time. The typed getters go through
 * member, so a missing key and a wrong type both come back as an absent or empty result.
 */
#include "platform/storage/json.h"

#include <nlohmann/json.hpp>

#include "platform/base/asset_error.h"
#include "platform/storage/files.h"

namespace json {
namespace {

constexpr int MAX_DEPTH = 64;

// Copying, comparing and encoding a value all recurse, so depth is limited before it is built.
bool isTooDeep(std::string_view text) {
  // Net count of open brackets outside strings. Whether they match is left to the parser.
  int depth = 0;
  bool isInString = false;
  // The loop ends as soon as the depth passes the limit, so later closing brackets cannot bring
  // the count down again: 65 opening brackets leave it at 65 and the text is refused.
  for (std::size_t at = 0; at < text.size() && depth <= MAX_DEPTH; ++at) {
    const char character = text[at];
    if (character == '"') {
      isInString = !isInString;
    } else if (isInString) {
      // Skips the escaped character, or the quote in \" would seem to end the string.
      if (character == '\\') ++at;
    } else if (character == '[' || character == '{') {
      ++depth;
    } else if (character == ']' || character == '}') {
      --depth;
    }
  }
  return depth > MAX_DEPTH;
}

}  // namespace

std::optional<Json> decode(std::string_view text) {
  if (isTooDeep(text)) return std::nullopt;
  // With exceptions off, a syntax error yields a discarded value, which the next line turns into
  // an absent one.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return std::make_optional(std::move(value));
}

std::string encode(const Json& value) {
  // An indent of -1 puts the whole value on one line.
  return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json loadAsset(std::string_view name) {
  try {
    return Json::parse(files::readAsset(name), nullptr, /*allow_exceptions=*/true,
                       /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw AssetError(name, error.what());
  }
}

const Json* member(const Json& object, std::string_view key) {
  // On a value that is not an object, find answers end() and does not throw, so callers may pass
  // an array or null.
  const auto found = object.find(key);
  // The pointer leads into the object itself, so it must not outlive it or be kept across a change
  // to it.
  return found == object.end() ? nullptr : &*found;
}

std::optional<double> number(const Json& object, std::string_view key) {
  const Json* value = member(object, key);
  if (!value || !value->is_number()) return std::nullopt;
  // Integers pass is_number too and are converted, so 3 comes back as 3.0.
  return value->get<double>();
}

std::optional<std::string> text(const Json& object, std::string_view key) {
  const Json* value = member(object, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::span<const Json> elements(const Json& object, std::string_view key) {
  const Json* value = member(object, key);
  if (!value || !value->is_array()) return {};
  // A view of the array inside the object, not a copy: it lasts as long as that array is alive and
  // unchanged.
  return value->get_ref<const Json::array_t&>();
}

}  // namespace json
