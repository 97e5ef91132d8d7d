#include "Host/Desktop/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace Zarnel2::Desktop {

void PrepareHeap() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20, HugePage = 2 * Megabyte, UsedByTheStart = 28 * Megabyte;
    // Each time that a heap grows, every other thread's page faults wait for it.
    mallopt(M_TOP_PAD, 8 * Megabyte);

    // Set aside and handed back untouched, so that what is allocated next lies on huge pages.
    mallopt(M_MMAP_THRESHOLD, UsedByTheStart + 2 * HugePage);
    mallopt(M_TRIM_THRESHOLD, 2 * UsedByTheStart);
    void* const room = std::aligned_alloc(HugePage, UsedByTheStart);
    madvise(room, UsedByTheStart, MADV_HUGEPAGE);
    std::free(room);
#endif
}

}  // namespace Zarnel2::Desktop
