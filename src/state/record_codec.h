// Turns records into JSON and back, by their lists of fields.
//
// Reading trusts nothing. Whatever the JSON holds, every field is left with a value of its type: a
// finite number of bounded size, or an enum that has a name.
#pragma once

#include <algorithm>
#include <concepts>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/storage/json.h"
#include "state/record_fields.h"

namespace record {

// Far beyond any honest value, and small enough for the game to go on adding and multiplying.
inline constexpr double LARGEST_NUMBER = 1e12;
inline constexpr int LARGEST_WHOLE_NUMBER = 100'000'000;

// The first and the last value of each enum that is stored as its number.
constexpr auto storedRange(GameMode) { return std::pair(GameMode::Story, GameMode::Infinity); }
constexpr auto storedRange(MusicId) { return std::pair(MusicId::Normal, MusicId::HurryUp); }
constexpr auto storedRange(CometState) { return std::pair(CometState::None, CometState::Flying); }
constexpr auto storedRange(StoreTab) { return std::pair(StoreTab::Diamonds, StoreTab::Characters); }
constexpr auto storedRange(BonusState) { return std::pair(BonusState::Lost, BonusState::Hidden); }
constexpr auto storedRange(LeaderboardFilter) {
  return std::pair(LeaderboardFilter::Friends, LeaderboardFilter::All);
}
constexpr auto storedRange(Motion) {
  return std::pair(Motion::Swallowed, Motion::StandingAfterContinue);
}
constexpr auto storedRange(PlanetState) {
  return std::pair(PlanetState::Passed, PlanetState::Generated);
}
constexpr auto storedRange(SearchState::Trial) {
  return std::pair(SearchState::Trial::None, SearchState::Trial::Hit);
}
constexpr auto storedRange(ObjectiveState) {
  return std::pair(ObjectiveState{-LARGEST_WHOLE_NUMBER}, ObjectiveState::Met);
}

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = std::ranges::range<T> && !Map<T> && !std::same_as<T, std::string>;
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

// --- Writing ---

template <class T>
Json write(const T& value);

// Collects a record's fields in an object. Absent ones are left out.
template <class Record>
struct Writer {
  static constexpr bool IS_READING = false;

  const Record& source;
  Json object = Json::object();

  void operator()(const auto&... fields) { (put(fields.name, source.*fields.member), ...); }

  void put(std::string_view name, const auto& value) {
    Json stored = write(value);
    if (!stored.is_null()) object[std::string(name)] = std::move(stored);
  }
};

template <class T>
Json write(const T& value) {
  if constexpr (Plain<T>) {
    return value;
  } else if constexpr (TextEnum<T>) {
    return toText(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (Optional<T>) {
    return value ? write(*value) : Json();
  } else if constexpr (Map<T>) {
    Json object = Json::object();
    for (const auto& [key, entry] : value) object[key] = write(entry);
    return object;
  } else if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& entry : value) list.push_back(write(entry));
    return list;
  } else {
    Writer<T> writer{value};
    listFields(value, writer);
    return std::move(writer.object);
  }
}

// --- Reading ---

// Reads the stored value over `value`, and answers whether all of it fitted. What does not fit
// leaves its field as it was, as does a field that is not stored.
template <class T>
bool read(const Json& stored, T& value);

template <class Record>
struct Reader {
  static constexpr bool IS_READING = true;

  const Json& object;
  Record& target;
  bool allFitted = true;

  void operator()(const auto&... fields) { (take(fields.name, target.*fields.member), ...); }

  void take(std::string_view name, auto& value) {
    const Json* stored = json::member(object, name);
    if (stored && !stored->is_null() && !read(*stored, value)) allFitted = false;
  }
};

// A save does not tell an empty list from an empty map.
inline bool isEmptyTable(const Json& stored) { return stored.is_structured() && stored.empty(); }
inline bool isList(const Json& stored) { return stored.is_array() || isEmptyTable(stored); }
inline bool isMap(const Json& stored) { return stored.is_object() || isEmptyTable(stored); }

template <Plain T>
bool readPlain(const Json& stored, T& value) {
  if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    if (stored.type() != Json(value).type()) return false;
    stored.get_to(value);
  } else {
    if (!stored.is_number()) return false;
    const double limit = std::integral<T> ? LARGEST_WHOLE_NUMBER : LARGEST_NUMBER;
    value = static_cast<T>(std::clamp(stored.get<double>(), -limit, limit));
  }
  return true;
}

template <class E>
std::optional<E> readEnum(const Json& stored) {
  if constexpr (TextEnum<E>) {
    return stored.is_string() ? fromText<E>(stored.get<std::string>()) : std::nullopt;
  } else {
    const auto [first, last] = storedRange(E{});
    int number = 0;
    if (!read(stored, number) || E{number} < first || E{number} > last) return std::nullopt;
    return E{number};
  }
}

template <List T>
bool readList(const Json& stored, T& list) {
  if (!isList(stored)) return false;
  if constexpr (requires { list.resize(0); }) list = T(stored.size());
  if (list.size() != stored.size()) return false;
  bool allFitted = true;
  for (std::size_t i = 0; i < list.size(); ++i) allFitted &= read(stored[i], list[i]);
  return allFitted;
}

template <Map T>
bool readMap(const Json& stored, T& map) {
  if (!isMap(stored)) return false;
  map.clear();
  bool allFitted = true;
  for (const auto& entry : stored.items()) allFitted &= read(entry.value(), map[entry.key()]);
  return allFitted;
}

template <class T>
bool read(const Json& stored, T& value) {
  if constexpr (Plain<T>) {
    return readPlain(stored, value);
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<T> named = readEnum<T>(stored);
    value = named.value_or(value);
    return named.has_value();
  } else if constexpr (Optional<T>) {
    typename T::value_type present{};
    if (!read(stored, present)) return false;
    value = std::move(present);
    return true;
  } else if constexpr (Map<T>) {
    return readMap(stored, value);
  } else if constexpr (List<T>) {
    return readList(stored, value);
  } else {
    Reader<T> reader{stored, value};
    listFields(value, reader);
    return isMap(stored) && reader.allFitted;
  }
}

// --- Forms of their own ---

// A colour is [red, green, blue].
template <>
Json write(const Color& value);
template <>
bool read(const Json& stored, Color& value);

// A path is a list of [x, y] pairs.
template <>
Json write(const std::vector<Point>& value);
template <>
bool read(const Json& stored, std::vector<Point>& value);

// Reads the camera in its present layout or in the older one.
bool readCamera(const Json& stored, SavedCamera& camera);

}  // namespace record
