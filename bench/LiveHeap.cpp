/*
 * Keeps a running total of the bytes in live heap blocks by replacing the C allocation functions
 * with wrappers. Each wrapper passes its request to the C library's own entry points and adjusts
 * one shared atomic counter by the block's usable size; the query function reads that counter.
 * Under AddressSanitizer the wrappers are not compiled, and the sanitizer's total is returned
 * instead.
 */
#include "bench/LiveHeap.h"

#if defined(__SANITIZE_ADDRESS__)

// AddressSanitizer owns the allocator, and counts.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t Testing::LiveHeapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}

#else

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

// The C library's own allocator, which these replacements wrap. Its functions, and the libraries loaded with the
// programs, allocate through the replacements.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

// Signed, because a resize that shrinks a block adds a negative difference. Relaxed order is
// enough, as the counter guards no other data.
std::atomic<std::ptrdiff_t> live{0};

void* Counted(void* block) {
    if (block) {
        live.fetch_add(static_cast<std::ptrdiff_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    return block;
}

bool IsPowerOfTwo(std::size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

}  // namespace

std::size_t Testing::LiveHeapBytes() {
    return static_cast<std::size_t>(live.load(std::memory_order_relaxed));
}

extern "C" {

void* malloc(std::size_t size) {
    return Counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return Counted(__libc_calloc(count, size));
}

void free(void* block) {
    if (block) {
        // Has to come before the release, since the block's size may not be read afterwards.
        live.fetch_sub(static_cast<std::ptrdiff_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    __libc_free(block);
}

void* realloc(void* block, std::size_t size) {
    // Read first, because the old block may be gone after the call. Growing from 104 usable bytes
    // to 232 adds 128.
    const auto before = static_cast<std::ptrdiff_t>(block ? malloc_usable_size(block) : 0);
    void* moved = __libc_realloc(block, size);
    if (moved) {
        live.fetch_add(static_cast<std::ptrdiff_t>(malloc_usable_size(moved)) - before, std::memory_order_relaxed);
    } else if (size == 0) {  // released; otherwise it failed and the block stays as it was
        live.fetch_sub(before, std::memory_order_relaxed);
    }
    return moved;
}

void* memalign(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    // With 8-byte pointers, 4 fails as too small and 24 as no power of two.
    if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    void* block = Counted(__libc_memalign(alignment, size));
    if (!block) {
        return ENOMEM;
    }
    *result = block;
    return 0;
}

void* valloc(std::size_t size) {
    return Counted(__libc_memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size));
}

void* pvalloc(std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 5000 becomes 9095 / 4096 = 2 pages, or 8192.
    return Counted(__libc_memalign(page, (size + page - 1) / page * page));
}

}  // extern "C"

#endif
