/*
 * Answers one, so ParallelFor starts no threads and RunAside works at once.
 */
#include "platform/jobs/JobThreads.h"

namespace Platform {

unsigned JobThreads() { return 1; }

}  // namespace Platform
