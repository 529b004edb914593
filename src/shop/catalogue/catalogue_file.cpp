/*
 * Turns the catalogue's JSON object into sorted and checked `Product` rows. `readCatalogue` makes
 * one row from each entry, and a table links each field name to a function that fills the matching
 * member, with the overloads of `readValue` choosing the conversion by the member's type. Fields
 * left out keep the defaults of `Product`. Sorting comes before `checkCatalogue`, which depends on
 * the order. Bad names, values and rows are reported through `rejectRow`, which throws.
 */
#include "shop/catalogue/catalogue_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/asset_error.h"

namespace iap_list {
namespace {

template <class T>
void readValue(const Json& value, T& field) {
  value.get_to(field);
}

template <class T>
void readValue(const Json& value, std::optional<T>& field) {
  readValue(value, field.emplace());
}

// Flags are written as numbers in the file: 0 is false and any other integer is true.
void readValue(const Json& value, bool& flag) { flag = value.get<int>() != 0; }

// Needs its own overload. The template for optionals is declared before the reader for `bool` and
// would not find it, so it would ask the JSON for a real boolean and throw on a number.
void readValue(const Json& value, std::optional<bool>& flag) { flag = value.get<int>() != 0; }

// A single price may be written without brackets: 50 is read as a list holding just 50.
void readValue(const Json& value, std::vector<double>& prices) {
  prices = value.is_array() ? value.get<std::vector<double>>() : std::vector{value.get<double>()};
}

void readValue(const Json& value, BlendMode& mode) {
  constexpr auto NAMES = textList("normal", "add", "multiply");  // In the order of `BlendMode`.
  const auto* found = std::ranges::find(NAMES, value.get<std::string>());
  // Caught in `readField`, which adds the row and field to the message.
  if (found == NAMES.end()) throw std::invalid_argument("no such blend mode");
  mode = static_cast<BlendMode>(found - NAMES.begin());
}

// Taking the member as a template argument gives every field a plain function of the same
// signature, which lets the table hold them side by side.
template <auto member>
void into(const Json& value, Product& row) {
  readValue(value, row.*member);
}

struct Field {
  std::string_view name;
  void (*read)(const Json& value, Product& row);
};

// A field in the file that has no entry here makes its row be refused, so a new member of
// `Product` that is to be read needs a line.
constexpr Field FIELDS[] = {
    {"list", into<&Product::list>},
    {"sort", into<&Product::sort>},
    {"gameEvent", into<&Product::gameEvent>},
    {"priceDiamonds", into<&Product::priceDiamonds>},
    {"itemsInPack", into<&Product::itemsInPack>},
    {"addDiamonds", into<&Product::addDiamonds>},
    {"skin", into<&Product::skin>},
    {"pin", into<&Product::pin>},
    {"attachment", into<&Product::attachment>},
    {"isAccessories", into<&Product::isAccessories>},
    {"hidden", into<&Product::hidden>},
    {"iosPaidHidden", into<&Product::iosPaidHidden>},
    {"isSocial", into<&Product::isSocial>},
    {"parentalCheck", into<&Product::parentalCheck>},
    {"isSale", into<&Product::isSale>},
    {"ingameStore", into<&Product::ingameStore>},
    {"height", into<&Product::height>},
    {"name", into<&Product::name>},
    {"buyButton", into<&Product::buyButton>},
    {"icon", into<&Product::icon>},
    {"iconSpriteSheet", into<&Product::iconSpriteSheet>},
    {"iconOverlay", into<&Product::iconOverlay>},
    {"iconUpgrade", into<&Product::iconUpgrade>},
    {"iconDiamonds", into<&Product::iconDiamonds>},
    {"iconBlendMode", into<&Product::iconBlendMode>},
    {"iconDeltaY", into<&Product::iconDeltaY>},
    {"bought", into<&Product::bought>},
    {"upgrade", into<&Product::upgrade>},
    {"state", into<&Product::state>},
    {"usedOnce", into<&Product::usedOnce>},
    {"disabled", into<&Product::disabled>},
};

void readField(const std::string& name, const Json& value, Product& row) {
  const auto* field = std::ranges::find(FIELDS, name, &Field::name);
  if (field == std::end(FIELDS)) rejectRow(row.key, fmt::format("unknown field \"{}\"", name));
  try {
    // Conversion errors say nothing about where they arose, so they are rethrown with the row's
    // key and the field's name.
    field->read(value, row);
  } catch (const std::exception& error) {
    rejectRow(row.key, fmt::format("{}: {}", name, error.what()));
  }
}

Product readRow(const std::string& id, const Json& fields) {
  Product row{.key = id};
  // The test for a heading looks at the start of the key, so it must come before the prefix is put
  // in front. Headings keep their bare id.
  if (!row.isHeading()) row.key.insert(0, productKey::PREFIX);
  // Both place the row in the shop's order, so a default would put it in the wrong spot unnoticed.
  if (!fields.contains("list") || !fields.contains("sort")) {
    rejectRow(row.key, "needs a list and a sort");
  }
  for (const auto& [name, value] : fields.items()) readField(name, value, row);
  return row;
}

}  // namespace

std::vector<Product> readCatalogue(const Json& file) {
  std::vector<Product> rows;
  for (const auto& [id, fields] : file.items()) rows.push_back(readRow(id, fields));
  // Compares the tab first and `sort` only within the same tab.
  std::ranges::stable_sort(rows, {},
                           [](const Product& row) { return std::pair(row.list, row.sort); });
  checkCatalogue(rows);
  return rows;
}

void rejectRow(std::string_view key, std::string_view reason) {
  throw AssetError(CATALOGUE_FILE, fmt::format("{}: {}", key, reason));
}

}  // namespace iap_list
