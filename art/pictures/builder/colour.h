// Colours, and the palette (palette.json) that drawings and painters share.
#pragma once

#include <map>
#include <string>

namespace art {

// Channels run from 0 to 1 and are not multiplied by the alpha.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// From colour name to "#rrggbb".
const std::map<std::string, std::string>& palette();

// Takes a palette name or "#rrggbb".
Colour colour(const std::string& name);

Colour mix(const Colour& from, const Colour& to, double amount);

}  // namespace art
