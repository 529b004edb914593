/*
 * Times one call of `work` on a clock that never runs backwards.
 */
#pragma once

#include <chrono>

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}
