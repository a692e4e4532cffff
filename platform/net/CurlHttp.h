#pragma once
#include <memory>
#include <vector>

#include "platform/jobs/WorkerThread.h"
#include "platform/net/Http.h"

namespace Platform {

class Engine;

// HTTP and HTTPS through libcurl on one background thread: TLS checked against
// the system's certificates, only http and https (redirects too), size caps.
// Transfers asked for while the game starts begin once its first frame has been shown.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(Engine& engine, HttpTimeouts timeouts = {});
    // Abandons the transfers in flight and waits for the thread; their answers
    // never arrive.
    ~CurlHttp() override;

    std::unique_ptr<HttpRequest> Get(const std::string& url, size_t maxBytes) override;

private:
    void Post(WorkerThread::Job job);
    void WatchHeld();
    void PostHeld();
    void WatchEndOfFrame();
    void PollCompleted();

    Engine& m_engine;
    HttpTimeouts m_timeouts;
    bool m_pollScheduled = false;
    // transfers asked for while the game starts, until its first frame has been shown
    std::vector<WorkerThread::Job> m_held;
    // set when the service goes, so queued transfers stop at once
    std::shared_ptr<std::atomic<bool>> m_closing;
    // lets end-of-frame work outlive this service harmlessly
    std::shared_ptr<CurlHttp*> m_self;
    WorkerThread m_worker;
};

}  // namespace Platform
