/*
 * Counts calls to the global operator new, so a caller subtracts two readings.
 */
#include "bench/common/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
size_t g_allocations = 0;
}  // namespace

void* operator new(size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would throw here, so a zero size asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace Bench {

size_t Allocations() { return g_allocations; }

}  // namespace Bench
