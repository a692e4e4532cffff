#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/support/WarmHeap.h"

#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
#define WARMS_THE_HEAP 0
#else
#define WARMS_THE_HEAP 1
#endif

// What the owner allocates after the warm-up comes out of the memory it
// faulted in, from the part freed at once and from the part held for one large
// block, rather than from fresh pages mapped apart: the megabytes a driver's
// first frame writes find their pages there. Whether the system keeps those
// pages in is its own affair, measured with start-up in the benchmarks.
TEST(WarmHeap, AllocationsAfterItComeFromTheMemoryItFaultedIn) {
#if !WARMS_THE_HEAP
    GTEST_SKIP() << "only the C library's own allocator is warmed";
#else
    constexpr size_t kBytes = size_t(8) << 20;
    struct Case {
        size_t freed, held;
    };
    for (const Case c : {Case{2 * kBytes, 0}, Case{0, kBytes + (64 << 10)}}) {
        SCOPED_TRACE(testing::Message() << "freed " << c.freed << ", held " << c.held);
        Platform::WarmHeap warm(c.freed, c.held);
        warm.HandOver();
        ASSERT_GE(mallinfo2().fordblks, kBytes);
        const size_t mappedApart = mallinfo2().hblkhd;
        void* memory = std::malloc(kBytes);
        ASSERT_NE(memory, nullptr);
        std::memset(memory, 1, kBytes);
        // read back, so that the allocation is not left out
        EXPECT_EQ(static_cast<volatile char*>(memory)[kBytes - 1], 1);
        EXPECT_EQ(mallinfo2().hblkhd, mappedApart);
        std::free(memory);
    }
#endif
}

// However much ends up free at the heap's top while it is warm, even more than
// it warmed itself, the heap keeps it, faulted in; once done, it trims again.
TEST(WarmHeap, KeepsWhatIsFreedUntilDone) {
#if !WARMS_THE_HEAP
    GTEST_SKIP() << "only the C library's own allocator is warmed";
#else
    constexpr size_t kBlock = (64 << 10) - 64;
    Platform::WarmHeap warm(size_t(4) << 20, 0);
    warm.HandOver();
    // more than the heap has free, so that the last of it comes from the top
    std::vector<void*> blocks((mallinfo2().fordblks + (size_t(32) << 20)) / kBlock);
    for (void*& block : blocks) block = std::malloc(kBlock);
    const size_t heap = mallinfo2().arena;
    for (auto at = blocks.rbegin(); at != blocks.rend(); ++at) std::free(*at);
    EXPECT_EQ(mallinfo2().arena, heap);

    warm.Done();
    // a block from the top, given back: kept out of sight of the compiler, which
    // would leave such a pair out
    void* volatile block = std::malloc(kBlock);
    std::free(block);
    EXPECT_LT(mallinfo2().arena, heap - (size_t(16) << 20));
#endif
}
