#include "engine/host/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

void TuneAllocator() {
#ifdef __GLIBC__
    // A software driver allocates and frees megabytes of triangle lists in every frame. When the C library hands that
    // memory back to the system each time, the page faults cost twice as much as the drawing.
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * Megabyte);
    // Each thread that allocates gets an arena of its own, up to eight for each core, and an arena keeps what was freed
    // at its top. The driver's threads and those that rasterise pictures come and go, and their arenas grew by
    // megabytes over a long game that nothing used; a few arenas serve them as well. The C library reads the limit
    // before the second thread allocates. Under the address sanitizer, whose allocator takes none of this, each call
    // answers 0 and changes nothing.
    constexpr int Arenas = 4;
    mallopt(M_ARENA_MAX, Arenas);
#endif
}

}  // namespace Engine
