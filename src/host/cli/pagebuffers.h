// The C library's memory settings for a print run. Qt's PDF writer compresses each
// page through two 16 MiB buffers that it allocates and frees again for every page;
// with the library's defaults that memory is mapped and unmapped, or the heap grows
// and is handed back to the system, on every page, which costs more than drawing the
// page (measured: 360 pages per second of processor time against 850 with the
// settings below; the peak memory is the same, as only what a page uses is touched).
#pragma once

namespace norda::host::cli {

// Allocations up to 32 MiB come from the heap, and up to 64 MiB of free heap is kept
// instead of being handed back.
void keepPageBuffers();

}  // namespace norda::host::cli
