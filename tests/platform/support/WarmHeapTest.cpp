#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

#include "platform/support/WarmHeap.h"

namespace {
// bytes of the process's memory that are in, faulted in already
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}
}  // namespace

// What the owner allocates after the warm-up finds its pages in already, from
// the part freed at once and from the part held for one large block: the
// megabytes a driver's first frame writes bring in no fresh memory.
TEST(WarmHeap, AllocationsAfterItFindTheirPagesFaultedIn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator has heaps of its own";
#else
    constexpr size_t kBytes = size_t(8) << 20;
    struct Case {
        size_t freed, held;
    };
    for (const Case c : {Case{2 * kBytes, 0}, Case{0, kBytes + (64 << 10)}}) {
        Platform::WarmHeap warm(c.freed, c.held);
        warm.HandOver();
        const size_t before = ResidentBytes();
        void* memory = std::malloc(kBytes);
        ASSERT_NE(memory, nullptr);
        std::memset(memory, 1, kBytes);
        EXPECT_LT(ResidentBytes() - before, kBytes / 8) << "freed " << c.freed << ", held " << c.held;
        std::free(memory);
    }
#endif
}
