// The jobs room: the worker thread and work split into parallel bands.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

// One background thread for slow work the main thread must not wait for (PNG
// encoding, file writes). A job runs off the main thread and returns the
// completion to run back on it; DeliverCompleted runs the finished ones there.
class WorkerThread {
public:
    using Completion = std::function<void()>;
    using Job = std::function<Completion()>;

    WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    // Finishes the queued jobs; completions not yet delivered are dropped.
    ~WorkerThread();

    void Post(Job job);
    // Runs the completions of finished jobs, in the order the jobs were posted.
    void DeliverCompleted();
    // On: every delivery first waits for the jobs posted before it, so that a run
    // at a fixed step (headless) hands results over in the same frame whatever
    // the machine's speed or load.
    static void SetRepeatable(bool on);
    // Jobs posted and not yet delivered.
    size_t InFlight() const;
    // Blocks until every posted job has finished (not delivered).
    void WaitIdle();

private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::vector<Completion> m_done;
    size_t m_inFlight = 0;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace Platform
