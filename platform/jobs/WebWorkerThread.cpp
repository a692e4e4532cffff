#include "platform/jobs/WorkerThread.h"

namespace Platform {

// The page runs one thread: a job runs on the main loop when the frame's
// completions are delivered, as a repeatable run's delivery first waits for every
// job posted before it; the page needs no shared memory and no isolation headers.
void WorkerThread::SetRepeatable(bool) {}

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() { WaitIdle(); }

void WorkerThread::Post(Job job) {
    m_jobs.push_back(std::move(job));
    ++m_inFlight;
}

void WorkerThread::DeliverCompleted() {
    WaitIdle();
    // A completion may post more work or deliver again: run a list of our own.
    std::vector<Completion> ready;
    ready.swap(m_done);
    m_inFlight -= ready.size();
    for (Completion& c : ready)
        if (c) c();
}

size_t WorkerThread::InFlight() const { return m_inFlight; }

void WorkerThread::WaitIdle() {
    while (!m_jobs.empty()) {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_done.push_back(job());
    }
}

void WorkerThread::Run() {}

}  // namespace Platform
