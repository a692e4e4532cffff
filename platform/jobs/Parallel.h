#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/jobs/JobThreads.h"

namespace Platform {

// Runs work(i) for every i below count on up to maxThreads threads (the caller's
// among them) and returns when all are done. For independent loading work:
// decoding the pictures and sounds of a scene side by side.
template <class Work>
void ParallelFor(size_t count, unsigned maxThreads, Work&& work) {
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next++) < count;) work(i);
    };
    const unsigned threads = unsigned(std::min<size_t>({size_t(maxThreads), size_t(JobThreads()), count}));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
}

}  // namespace Platform
