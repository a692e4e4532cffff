#pragma once
#include <cstddef>
#include <thread>
#include <vector>

namespace Platform {

// Heap memory faulted in ahead, on a thread of its own. The thread that makes
// it (the main thread) finds those pages ready for what it allocates next,
// rather than faulting each fresh page in itself as it first writes it: opening
// the driver and drawing its first frame take tens of megabytes there (its
// set-up, shader compiler and rasteriser, the first atlas page's texture), and
// a fault costs about a microsecond a page.
// Most of it is free for any allocation as soon as it is faulted in; the held
// part stays whole until HandOver, for one large block allocated then (a
// texture). Until Done, the heap keeps what is freed rather than handing it
// back to the system; after it, no more than the allocator's default amount.
// Where the allocator is not the C library's own, it does nothing.
class WarmHeap {
public:
    WarmHeap(size_t bytes, size_t heldBytes);
    ~WarmHeap();
    WarmHeap(const WarmHeap&) = delete;
    WarmHeap& operator=(const WarmHeap&) = delete;

    // Waits for the faulting and frees the held part, in one piece.
    void HandOver();
    void Done();

private:
    std::vector<void*> m_held;
    std::thread m_thread;
    bool m_done = false;
};

}  // namespace Platform
