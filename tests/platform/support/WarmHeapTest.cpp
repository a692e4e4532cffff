#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/support/WarmHeap.h"

namespace {
// pages this thread has faulted in so far: counted exactly, thread by thread,
// where the process's resident size is summed lazily across processors
long FaultedPages() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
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
        const long before = FaultedPages();
        void* memory = std::malloc(kBytes);
        ASSERT_NE(memory, nullptr);
        std::memset(memory, 1, kBytes);
        const long faulted = FaultedPages() - before;
        EXPECT_LT(size_t(faulted) * size_t(sysconf(_SC_PAGESIZE)), kBytes / 8)
            << "freed " << c.freed << ", held " << c.held;
        std::free(memory);
    }
#endif
}
