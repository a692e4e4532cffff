/*
 * A job goes from Post through m_jobs to the thread in Run, and its completion through m_done to
 * the caller of DeliverCompleted. m_mutex guards the queues, the count and the flags, but is let
 * go while jobs and completions run, so these can post more.
 */
#include "platform/jobs/WorkerThread.h"

#include <atomic>

namespace Platform {
namespace {
std::atomic<bool> s_repeatable{false};
}  // namespace

void WorkerThread::SetRepeatable(bool on) { s_repeatable = on; }

// m_thread is declared last, so all that Run uses exists before the thread starts.
WorkerThread::WorkerThread() : m_thread([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void WorkerThread::Post(Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        ++m_inFlight;
    }
    m_wake.notify_one();
}

void WorkerThread::DeliverCompleted() {
    // Has to come before the lock below, as WaitIdle takes m_mutex itself.
    if (s_repeatable) WaitIdle();
    // A completion may post more work or deliver again: run a list of our own.
    std::vector<Completion> ready;
    {
        std::lock_guard lock(m_mutex);
        if (m_done.empty()) return;
        ready.swap(m_done);
        m_inFlight -= ready.size();
    }
    for (Completion& c : ready)
        if (c) c();
}

size_t WorkerThread::InFlight() const {
    std::lock_guard lock(m_mutex);
    return m_inFlight;
}

void WorkerThread::WaitIdle() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: the job being run has already left it, which m_busy shows.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void WorkerThread::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) return;  // stopping, nothing left
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        Completion done = job();
        lock.lock();
        m_busy = false;
        // Stored under the same lock that clears m_busy, so whoever returns from WaitIdle finds
        // the completion ready.
        m_done.push_back(std::move(done));
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

}  // namespace Platform
