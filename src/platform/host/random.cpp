#include "platform/host/random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/base/module_state.h"

namespace rng {
namespace {

// The standard fixes this generator's output but not that of its distributions, which are
// therefore not used: a seed must give the same game with every library.
constinit ModuleState<std::mt19937_64> generator;

}  // namespace

void seed(std::uint64_t value) { generator->seed(value); }

double uniform() { return static_cast<double>((*generator)() >> 11) * 0x1p-53; }

int between(double low, double high) {
  const double first = std::trunc(std::min(low, high));
  const double last = std::trunc(std::max(low, high));
  return static_cast<int>(first + std::floor(uniform() * (last - first + 1)));
}

}  // namespace rng
