#pragma once
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Testing {

// What the server answers for one path.
struct Answer {
    // tables of cases name only the leading members they need
    Answer(int status = 200, std::string body = {}, bool stall = false, size_t endlessBytes = 0,
           std::string redirectTo = {})
        : status(status), body(std::move(body)), stall(stall), endlessBytes(endlessBytes),
          redirectTo(std::move(redirectTo)) {}

    int status;
    std::string body;
    // holds the answer back until the server stops (at most kStallLimitMs)
    bool stall;
    // streams this many bytes instead of `body`, without announcing the length
    size_t endlessBytes;
    // answers 302 to this address instead
    std::string redirectTo;
};

// An HTTP server on 127.0.0.1 at a free port, started and stopped by the test.
class LoopbackServer {
public:
    // the longest a stalled answer is held back
    static constexpr int kStallLimitMs = 3000;

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:<port>"
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::string Url(const std::string& path) const { return Base() + path; }
    void Set(const std::string& path, Answer answer);
    int Hits(const std::string& path) const;
    void Stop();

private:
    void Handle(const httplib::Request& req, httplib::Response& res);

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, int> m_hits;
};

}  // namespace Testing
