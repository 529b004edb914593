#include "fuzz/json_mutator.h"

#include <algorithm>
#include <random>

#include "state/game_objectives.h"

namespace fuzz {
namespace {

// A launch of the game is slow, so most try several changes. But many changes have the run dropped,
// which hides the rest, so few are likelier than many.
constexpr std::size_t MOST_CHANGES = 16;

constexpr double AWKWARD_NUMBERS[] = {0,   -1,     1,   2,    3,   4,    5,     7,     10,
                                      11,  72,     73,  74,   0.5, 360,  999,   -1000, 9999,
                                      1e6, 1e-300, 1e9, -1e9, 3e9, 1e12, 1e300, -1e300};
constexpr const char* AWKWARD_TEXTS[] = {
    "", "%s%n{}", "../..", "a\nb", "{DIAMOND}", "Ünï кириллица 🪐", "granted"};
constexpr const char* OTHER_KINDS[] = {"null", "true", "0", "\"x\"", "[]", "{}", "[[]]"};

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  void changeSeveral(Json& document) {
    for (std::size_t left = 1 + below(1 + below(MOST_CHANGES)); left > 0; --left) {
      Json& place = anyPlace(document);
      if (&place != &document) change(place, document);
    }
  }

 private:
  std::size_t below(std::size_t count) { return random_() % count; }
  bool oneIn(std::size_t count) { return below(count) == 0; }
  const auto& pick(const auto& list) { return list[below(std::size(list))]; }

  Json::iterator anyEntry(Json& table) {
    return std::next(table.begin(), static_cast<std::ptrdiff_t>(below(table.size())));
  }

  static void gather(Json& value, std::vector<Json*>& places) {
    places.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& entry : value) gather(entry, places);
  }

  // Half the time every value is as likely as any other, and half the time every branch is, so that
  // neither the long lists nor the short ones are passed over.
  Json& anyPlace(Json& value) {
    if (!value.is_structured() || value.empty()) return value;
    if (oneIn(2)) return anyPlace(*anyEntry(value));
    std::vector<Json*> places;
    gather(value, places);
    return *pick(places);
  }

  void change(Json& place, Json& document) {
    if (oneIn(12)) {
      place = oneIn(2) ? Json::parse(pick(OTHER_KINDS)) : Json(anyPlace(document));
    } else if (place.is_number()) {
      place = otherNumber(place);
    } else if (place.is_string()) {
      place = otherText(place, document);
    } else if (place.is_boolean()) {
      place = !place.get<bool>();
    } else if (!place.empty()) {
      rearrange(place);
    }
  }

  double otherNumber(double number) {
    if (oneIn(2)) return pick(AWKWARD_NUMBERS);
    return oneIn(4) ? -number : number + static_cast<double>(below(5)) - 2;
  }

  // The name of a kind mostly becomes the name of another of the same family.
  std::string otherText(const std::string& text, Json& document) {
    using Family = std::span<const std::string_view>;
    for (const Family family : std::initializer_list<Family>{
             ENUM_TEXTS<Behaviour>, ENUM_TEXTS<PlanetSkin>, ENUM_TEXTS<PlanetObject>,
             ENUM_TEXTS<BonusKind>, ENUM_TEXTS<GameState>, ENUM_TEXTS<MenuStatus>}) {
      if (std::ranges::count(family, text) > 0 && !oneIn(4)) return std::string(pick(family));
    }
    if (oneIn(8)) return text + text + text + text;
    const Json& other = anyPlace(document);
    return other.is_string() ? other.get<std::string>() : pick(AWKWARD_TEXTS);
  }

  void rearrange(Json& table) {
    const Json copy = *anyEntry(table);
    if (oneIn(2)) {
      table.erase(anyEntry(table));
    } else if (table.is_array()) {
      table.insert(anyEntry(table), copy);
    } else {
      table[std::string(pick(ENUM_TEXTS<ObjectiveKind>))] = copy;
    }
  }

  std::mt19937 random_;
};

}  // namespace

void mutate(Json& document, unsigned seed) { Mutator(seed).changeSeveral(document); }

std::size_t store(std::string_view text, std::span<std::uint8_t> buffer) {
  if (text.size() > buffer.size()) return 0;
  std::ranges::copy(text, buffer.begin());
  return text.size();
}

}  // namespace fuzz
