/*
 * Counts the machine's hardware threads, taking 1 when the library reports 0 for unknown.
 */
#include "platform/jobs/JobThreads.h"

#include <algorithm>
#include <thread>

namespace Platform {

unsigned JobThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace Platform
