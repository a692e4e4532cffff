#include "platform/jobs/WorkerThread.h"

namespace Platform {

// The page runs one thread: a job runs on the main loop as it is posted, while
// what it reads is as the poster left it, and its completion waits for the next
// delivery, as a repeatable run's does. The page needs no shared memory and no
// isolation headers.
void WorkerThread::SetRepeatable(bool) {}

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() = default;

void WorkerThread::Post(Job job) {
    ++m_inFlight;
    m_done.push_back(job());
}

void WorkerThread::DeliverCompleted() {
    // A completion may post more work or deliver again: run a list of our own.
    std::vector<Completion> ready;
    ready.swap(m_done);
    m_inFlight -= ready.size();
    for (Completion& c : ready)
        if (c) c();
}

size_t WorkerThread::InFlight() const { return m_inFlight; }

void WorkerThread::WaitIdle() {}

void WorkerThread::Run() {}

}  // namespace Platform
