/*
 * Puts malloc and free behind the global `new` and `delete`, counting requests per thread; the
 * throwing form calls the nothrow one, so it counts once.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t allocationCount() { return allocations; }

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  // malloc(0) may return null, which would pass for a failure.
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
