/*
 * Turns colour names into channel values, with the palette read from disk on first use and kept
 * for the rest of the run.
 */
#include "builder/colour.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "builder/files.h"

namespace art {

const std::map<std::string, std::string>& palette() {
  static const std::map<std::string, std::string> colours =
      nlohmann::json::parse(readFile(Path(PICTURES_DIR) / "palette.json"));
  return colours;
}

Colour colour(const std::string& name) {
  const auto entry = palette().find(name);
  // A name missing from the palette is tried as a hex colour itself. "#ff8000" gives 1, 128 / 255
  // and 0, with alpha left at 1.
  const std::string& hex = entry == palette().end() ? name : entry->second;
  if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error("unknown colour " + name);
  const auto channel = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
  return {channel(1), channel(3), channel(5)};
}

// The amount is not clamped: outside 0 to 1 the result runs past either colour.
Colour mix(const Colour& from, const Colour& to, double amount) {
  return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount),
          std::lerp(from.b, to.b, amount), std::lerp(from.a, to.a, amount)};
}

}  // namespace art
