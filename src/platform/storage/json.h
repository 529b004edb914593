// JSON at the edges of the game: files and network answers.
//
// Headers that only pass a `Json` along include this one; code that looks inside one also includes
// <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using Json = nlohmann::json;

namespace json {

// Absent when the text is not JSON, or is nested deeper than any honest document.
std::optional<Json> decode(std::string_view text);
// Never fails: malformed UTF-8 is replaced.
std::string encode(const Json& value);
// A JSON file that ships with the game; it may hold comments. Throws `AssetError`.
Json loadAsset(std::string_view name);

// Members of untrusted values: absent unless `object` is an object with such a member of that type.
const Json* member(const Json& object, std::string_view key);
std::optional<double> number(const Json& object, std::string_view key);
std::optional<std::string> text(const Json& object, std::string_view key);
// Empty unless the member is a list.
std::span<const Json> elements(const Json& object, std::string_view key);

}  // namespace json
