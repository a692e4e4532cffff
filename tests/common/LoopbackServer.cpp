/*
 * Serves prepared answers to a test's HTTP requests from a thread of its own. Set stores an answer
 * for a path, Handle counts the request and looks the answer up, and Hits reads the count; one
 * mutex guards both maps, as the test and the server use them from different threads. Stop raises
 * a flag that stalls and endless streams watch, so that they end early.
 */
#include "tests/common/LoopbackServer.h"

#include <algorithm>
#include <chrono>

namespace Testing {

LoopbackServer::LoopbackServer() {
    m_server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    // Binding happens before the thread starts, so the port is known when the constructor returns.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // a stop before the server runs would be lost, and the join would never end
    for (int i = 0; i < 1000 && !m_server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
    // The flag goes up first, so a stalled handler leaves within about 10 ms instead of holding up
    // the join for the rest of its stall.
    m_stopping = true;
    m_server.stop();
    // Stop may run twice, by hand and from the destructor; the second time there is nothing left
    // to join.
    if (m_thread.joinable()) m_thread.join();
}

void LoopbackServer::Set(const std::string& path, Answer answer) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = std::move(answer);
}

int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    auto it = m_hits.find(path);
    return it == m_hits.end() ? 0 : it->second;
}

void LoopbackServer::Handle(const httplib::Request& req, httplib::Response& res) {
    Answer answer;
    {
        std::lock_guard lock(m_mutex);
        // Counted before the lookup, so requests for paths without an answer show up in Hits too.
        ++m_hits[req.path];
        auto it = m_answers.find(req.path);
        if (it == m_answers.end()) {
            res.status = 404;
            return;
        }
        // Copied so that the lock is free during a stall and Set and Hits do not wait for it.
        answer = it->second;
    }
    if (answer.stall) {
        for (int waited = 0; waited < kStallLimitMs && !m_stopping; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!answer.redirectTo.empty()) {
        res.set_redirect(answer.redirectTo);
        return;
    }
    res.status = answer.status;
    if (answer.endlessBytes == 0) {
        res.set_content(answer.body, "application/octet-stream");
        return;
    }
    const size_t total = answer.endlessBytes;
    res.set_chunked_content_provider(
        "application/octet-stream", [this, total](size_t offset, httplib::DataSink& sink) {
            static const std::string chunk(64 * 1024, 'x');
            if (offset >= total || m_stopping) {
                sink.done();
                return true;
            }
            // The last piece is cut to fit: 100000 bytes go out as 65536 and then 34464.
            return sink.write(chunk.data(), std::min(chunk.size(), total - offset));
        });
}

}  // namespace Testing
