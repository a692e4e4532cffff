// The net room: HTTP behind one interface; the desktop transfer thread and the test double beside it.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

// How a web request ended.
enum class HttpResult : uint8_t {
    InProgress,
    Success,
    // no answer: the host does not resolve, refuses, or times out
    ConnectionError,
    // an answer that is not a success (a 4xx or 5xx status, a broken redirect)
    ProtocolError,
    // an answer that cannot be taken (a body beyond its cap)
    DataProcessingError,
};
const char* HttpResultName(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    // the HTTP status; 0 without an answer
    long status = 0;
    // what went wrong, for the log; empty on success
    std::string error;
    std::string body;
};

// Time-outs and redirects of the real service, in milliseconds where timed.
struct HttpTimeouts {
    long connectMs = 10000;
    // the whole transfer, redirects included
    long totalMs = 30000;
    long maxRedirects = 5;
};

// One GET on its way. The response is filled in on the main thread; dropping
// the handle abandons the transfer.
class HttpRequest {
public:
    struct State {
        std::atomic<bool> abandoned{false};
        // main thread only
        bool done = false;
        HttpResponse response;
    };

    explicit HttpRequest(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest() { m_state->abandoned = true; }

    bool IsDone() const { return m_state->done; }
    const HttpResponse& Response() const { return m_state->response; }

private:
    std::shared_ptr<State> m_state;
};

// HTTP GET of text and pictures. Transfers run off the main thread; their
// answers arrive on it at the end of a later frame, so no frame ever waits for
// the network. The service the game runs with is the current one.
class Http {
public:
    Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    virtual ~Http();

    // The service of the running game; none when no service has been opened.
    static Http* Current();

    // GET of `url` whose body may hold at most `maxBytes` (a larger one is
    // refused as soon as it is announced or reaches the cap, never kept whole).
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url, size_t maxBytes) = 0;

    // Through the current service; without one the request ends at once with a
    // connection error.
    static std::unique_ptr<HttpRequest> Request(const std::string& url, size_t maxBytes);
};

}  // namespace Platform
