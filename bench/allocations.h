#pragma once

#include <cstdint>

// How many times the calling thread has used `new`. The benchmark program replaces that operator
// in order to count.
std::int64_t allocationCount();
