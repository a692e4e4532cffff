#include "platform/support/WarmHeap.h"

#include <cstdlib>
#include <limits>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace Platform {

#if defined(__GLIBC__)
namespace {
// Blocks under the allocator's threshold for mapping memory apart, so that
// they come from the heap the next allocations are served from, side by side:
// freed together, they join into one free block.
constexpr size_t kBlockBytes = 64 * 1024 - 64;
// what the allocator keeps free at the heap's top unless told otherwise
constexpr int kDefaultTrimBytes = 128 * 1024;

std::vector<void*> Blocks(size_t bytes) {
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlockBytes + 1);
    for (size_t n = 0; n < bytes; n += kBlockBytes)
        if (void* block = std::malloc(kBlockBytes)) blocks.push_back(block);
    return blocks;
}

void FaultIn(void* block, size_t page) {
    auto* at = static_cast<volatile char*>(block);
    for (size_t offset = 0; offset < kBlockBytes; offset += page) at[offset] = 0;
}
}  // namespace

WarmHeap::WarmHeap(size_t bytes, size_t heldBytes) {
    if (bytes + heldBytes == 0) {
        m_done = true;
        return;
    }
    // freed memory stays in the heap, faulted in, until Done: the allocator
    // trims on the size of the whole free top, which may hold more than this
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    m_held = Blocks(heldBytes);
    std::vector<void*> free = Blocks(bytes);
    // freeing the blocks as soon as they are faulted in lets the allocations made meanwhile have them
    try {
        m_thread = std::thread([free, held = m_held] {
            const size_t page = size_t(sysconf(_SC_PAGESIZE));
            for (void* block : free) {
                FaultIn(block, page);
                std::free(block);
            }
            for (void* block : held) FaultIn(block, page);
        });
    } catch (const std::system_error&) {
        // no thread to spare: nothing is faulted in ahead
        for (void* block : free) std::free(block);
    }
}

void WarmHeap::HandOver() {
    if (m_thread.joinable()) m_thread.join();
    for (void* block : m_held) std::free(block);
    m_held.clear();
}

void WarmHeap::Done() {
    if (m_done) return;
    m_done = true;
    HandOver();
    mallopt(M_TRIM_THRESHOLD, kDefaultTrimBytes);
}
#else
WarmHeap::WarmHeap(size_t, size_t) {}

void WarmHeap::HandOver() {}

void WarmHeap::Done() { m_done = true; }
#endif

WarmHeap::~WarmHeap() { Done(); }

}  // namespace Platform
