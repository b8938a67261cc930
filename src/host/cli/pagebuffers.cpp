/*
 * Raises glibc malloc's mmap and trim thresholds so per-page PDF buffers stay on the heap.
 */
#include "host/cli/pagebuffers.h"

#include <malloc.h>

namespace norda::host::cli {

void keepPageBuffers() {
  constexpr int kMiB = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
  mallopt(M_TRIM_THRESHOLD, 64 * kMiB);
}

}  // namespace norda::host::cli
