// The one random generator of the game. The host seeds it: from the time, or from `--seed`.
// Not for secrets; those come from `digest::randomHex`.
#pragma once

#include <cstdint>
#include <iterator>

namespace rng {

void seed(std::uint64_t value);

// Uniform in [0, 1).
double uniform();

// A whole number between the bounds, both included, each first cut towards zero.
int between(double low, double high);

// One element of a list that is not empty.
template <class List>
const auto& pick(const List& list) {
  return *std::next(std::begin(list), between(0, static_cast<double>(std::size(list)) - 1));
}

}  // namespace rng
