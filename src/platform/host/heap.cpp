#include "platform/host/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>

namespace heap {
namespace {

// Roughly what a launch fills. Whatever stays untouched costs nothing.
constexpr int LAUNCH_BYTES = 96 * 1024 * 1024;

}  // namespace

// All of it is advice: a system that declines is merely slower.
void prepareForLaunch() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * LAUNCH_BYTES);

  void* room = std::aligned_alloc(static_cast<std::size_t>(getpagesize()), LAUNCH_BYTES);
  madvise(room, LAUNCH_BYTES, MADV_HUGEPAGE);
  std::free(room);
}

void releaseUnused() {
  // From here on a huge page would only fill the released gaps again.
  prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
  malloc_trim(0);
}

}  // namespace heap
