/*
 * Runs web requests on a worker and hands each answer over at the end of a frame. Get posts a job
 * that shares a state object with the returned HttpRequest; the job calls Fetch and returns a
 * completion that fills in that state. PollCompleted delivers finished completions and schedules
 * itself again while jobs are in flight. Shared flags let an abandoned request or a closing client
 * stop a transfer early, without the job holding a pointer to the client.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "platform/Engine.h"

namespace Platform {
namespace {

// The two flags are references to atomics that other code may set during the transfer. The job's
// lambda holds the shared pointers behind them, so they outlive this struct.
struct Transfer {
    const std::atomic<bool>& abandoned;
    const std::atomic<bool>& closing;
    size_t maxBytes;
    std::string body;
    bool overCap = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The chunk is checked before it is stored, so the body never exceeds the cap: with a cap of
    // 100 and 90 bytes held, 10 more fit and 20 are refused whole.
    if (t.body.size() + n > t.maxBytes) {
        t.overCap = true;
        return 0;  // ends the transfer with a write error
    }
    t.body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(user);
    // A nonzero return makes curl abort the transfer, which Fetch then reports as a
    // ConnectionError.
    return t.abandoned || t.closing ? 1 : 0;
}

HttpResponse Fetch(const std::string& url, Transfer& t, const HttpTimeouts& timeouts) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.result = HttpResult::ConnectionError;
        response.error = "the web client could not start";
        return response;
    }
    // curl writes into this buffer while the handle is in use, so it has to live until after the
    // cleanup. It stays empty if curl has no detail to add.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // no signals from a background thread
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own protocol list, so a web address cannot lead on to another scheme
    // such as file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, timeouts.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeouts.totalMs);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // a body announced beyond the cap is refused before it is read
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxBytes));
    // An answer may come without an announced length, so OnBody also counts the bytes as they
    // arrive.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // Progress calls are off by default; without this line OnProgress would not run and the stop
    // flags would go unnoticed during a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(curl);
    // The status belongs to the handle and must be read before the cleanup.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK && response.status >= 200 && response.status < 300) {
        response.result = HttpResult::Success;
        response.body = std::move(t.body);
        return response;
    }
    // curl counts any complete HTTP exchange as OK, so a 404 arrives here and becomes "HTTP 404".
    if (code == CURLE_OK) {
        response.result = HttpResult::ProtocolError;
        response.error = "HTTP " + std::to_string(response.status);
    } else if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        // A refusal by OnBody reaches curl as a plain write error, so overCap is needed to tell it
        // from other failures.
        response.result = HttpResult::DataProcessingError;
        response.error = "the answer is larger than " + std::to_string(t.maxBytes) + " bytes";
    } else {
        switch (code) {
            case CURLE_TOO_MANY_REDIRECTS:
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_WEIRD_SERVER_REPLY:
            case CURLE_HTTP2:
            case CURLE_GOT_NOTHING:
                response.result = HttpResult::ProtocolError;
                break;
            case CURLE_BAD_CONTENT_ENCODING:
                response.result = HttpResult::DataProcessingError;
                break;
            // Includes failed name lookups, refused connections, timeouts and transfers stopped by
            // OnProgress.
            default:
                response.result = HttpResult::ConnectionError;
        }
        // Prefers the detailed message and falls back to curl's general text for the code.
        response.error = *errorText ? errorText : curl_easy_strerror(code);
    }
    return response;
}

}  // namespace

CurlHttp::CurlHttp(Engine& engine, HttpTimeouts timeouts)
    : m_engine(engine),
      m_timeouts(timeouts),
      m_closing(std::make_shared<std::atomic<bool>>(false)),
      m_self(std::make_shared<CurlHttp*>(this)) {
    static std::once_flag once;
    // The global setup belongs to the whole process, so later clients skip it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body runs before the members are destroyed. Clearing the pointer in m_self turns a pending
// end-of-frame callback into a no-op, and the closing flag makes queued jobs skip their fetch and
// a running one abort.
CurlHttp::~CurlHttp() {
    *m_self = nullptr;
    *m_closing = true;
}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, size_t maxBytes) {
    auto state = std::make_shared<HttpRequest::State>();
    // The job takes copies and shared pointers instead of this, so it can outlast the client.
    m_worker.Post(
        [state, url, maxBytes, timeouts = m_timeouts, closing = m_closing]() -> WorkerThread::Completion {
            Transfer t{state->abandoned, *closing, maxBytes, {}, false};
            HttpResponse response;
            // A job may wait in the queue, so the flags are checked again before any network work
            // starts.
            if (state->abandoned || *closing) {
                response.result = HttpResult::ConnectionError;
                response.error = "abandoned";
            } else {
                response = Fetch(url, t, timeouts);
            }
            // The worker only builds this completion; the shared state is written when it is
            // delivered. The response is set before done, so a request marked done has its answer.
            return [state, response = std::move(response)]() mutable {
                state->response = std::move(response);
                state->done = true;
            };
        });
    // One pending callback serves all requests, so a second Get before it runs schedules nothing.
    if (!m_pollScheduled) {
        m_pollScheduled = true;
        WatchEndOfFrame();
    }
    return std::make_unique<HttpRequest>(std::move(state));
}

void CurlHttp::WatchEndOfFrame() {
    // The weak pointer covers a client that is gone, and the null test one whose destructor has
    // begun.
    m_engine.AtEndOfFrame([self = std::weak_ptr(m_self)] {
        if (auto p = self.lock(); p && *p) (*p)->PollCompleted();
    });
}

// Transfers finish in the background; their answers are picked up at the end of
// each frame until none is left.
void CurlHttp::PollCompleted() {
    // The callback that led here is used up, so the flag is cleared; it is set again only if jobs
    // remain, and otherwise the next Get restarts the polling.
    m_pollScheduled = false;
    m_worker.DeliverCompleted();
    if (m_worker.InFlight() > 0) {
        m_pollScheduled = true;
        WatchEndOfFrame();
    }
}

}  // namespace Platform
