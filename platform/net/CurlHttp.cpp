#include "platform/net/CurlHttp.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "platform/Engine.h"

namespace Platform {
namespace {
// transfers asked for while the game starts begin at the end of this frame,
// by which the first one has been shown
constexpr uint64_t kFramesHeld = 2;

// libcurl's file on Debian and most systems (its interface has kept this number since 2006)
constexpr const char* kCurlFile = "libcurl.so.4";

// libcurl, loaded by the transfer thread when the first transfer starts rather
// than with the game: linked in, it and the two dozen libraries it brings would
// load before the first frame, and every library loaded after them (the drawing
// driver's) would look its symbols up past theirs, some 7 ms of start-up.
struct CurlLibrary {
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    std::string error;

    // Loaded and set up once, on first use; check `error`.
    static const CurlLibrary& Get() {
        static const CurlLibrary library = Load();
        return library;
    }

private:
    static CurlLibrary Load() {
        CurlLibrary l;
        void* handle = dlopen(kCurlFile, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            l.error = std::string("the web client cannot be loaded: ") + dlerror();
            return l;
        }
        const auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            return fn != nullptr;
        };
        decltype(&curl_global_init) globalInit = nullptr;
        if (!find(globalInit, "curl_global_init") || !find(l.init, "curl_easy_init") ||
            !find(l.setopt, "curl_easy_setopt") || !find(l.perform, "curl_easy_perform") ||
            !find(l.getinfo, "curl_easy_getinfo") || !find(l.cleanup, "curl_easy_cleanup") ||
            !find(l.strerror, "curl_easy_strerror")) {
            l.error = std::string("the web client is incomplete: ") + kCurlFile;
        } else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            l.error = "the web client could not start";
        }
        return l;
    }
};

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
    if (t.body.size() + n > t.maxBytes) {
        t.overCap = true;
        return 0;  // ends the transfer with a write error
    }
    t.body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(user);
    return t.abandoned || t.closing ? 1 : 0;
}

HttpResponse Fetch(const std::string& url, Transfer& t, const HttpTimeouts& timeouts) {
    HttpResponse response;
    const CurlLibrary& lib = CurlLibrary::Get();
    CURL* curl = lib.error.empty() ? lib.init() : nullptr;
    if (!curl) {
        response.result = HttpResult::ConnectionError;
        response.error = lib.error.empty() ? "the web client could not start" : lib.error;
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    lib.setopt(curl, CURLOPT_URL, url.c_str());
    lib.setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // no signals from a background thread
    lib.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.setopt(curl, CURLOPT_MAXREDIRS, timeouts.maxRedirects);
    lib.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMs);
    lib.setopt(curl, CURLOPT_TIMEOUT_MS, timeouts.totalMs);
    lib.setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // a body announced beyond the cap is refused before it is read
    lib.setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxBytes));
    lib.setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    lib.setopt(curl, CURLOPT_WRITEDATA, &t);
    lib.setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    lib.setopt(curl, CURLOPT_XFERINFODATA, &t);
    lib.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = lib.perform(curl);
    lib.getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    lib.cleanup(curl);

    if (code == CURLE_OK && response.status >= 200 && response.status < 300) {
        response.result = HttpResult::Success;
        response.body = std::move(t.body);
        return response;
    }
    if (code == CURLE_OK) {
        response.result = HttpResult::ProtocolError;
        response.error = "HTTP " + std::to_string(response.status);
    } else if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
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
            default:
                response.result = HttpResult::ConnectionError;
        }
        response.error = *errorText ? errorText : lib.strerror(code);
    }
    return response;
}

}  // namespace

CurlHttp::CurlHttp(Engine& engine, HttpTimeouts timeouts)
    : m_engine(engine),
      m_timeouts(timeouts),
      m_closing(std::make_shared<std::atomic<bool>>(false)),
      m_self(std::make_shared<CurlHttp*>(this)) {}

CurlHttp::~CurlHttp() {
    *m_self = nullptr;
    *m_closing = true;
}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, size_t maxBytes) {
    auto state = std::make_shared<HttpRequest::State>();
    WorkerThread::Job job = [state, url, maxBytes, timeouts = m_timeouts,
                             closing = m_closing]() -> WorkerThread::Completion {
        Transfer t{state->abandoned, *closing, maxBytes, {}, false};
        HttpResponse response;
        if (state->abandoned || *closing) {
            response.result = HttpResult::ConnectionError;
            response.error = "abandoned";
        } else {
            response = Fetch(url, t, timeouts);
        }
        return [state, response = std::move(response)]() mutable {
            state->response = std::move(response);
            state->done = true;
        };
    };
    if (m_engine.FrameCount() >= kFramesHeld) {
        Post(std::move(job));
    } else {
        // Transfers asked for while the game starts wait until its first frame
        // has been shown: loading the web client and looking names up would
        // compete with the window and the first frame.
        m_held.push_back(std::move(job));
        if (m_held.size() == 1) WatchHeld();
    }
    return std::make_unique<HttpRequest>(std::move(state));
}

void CurlHttp::WatchHeld() {
    m_engine.AtEndOfFrame([self = std::weak_ptr(m_self)] {
        if (auto p = self.lock(); p && *p) (*p)->PostHeld();
    });
}

void CurlHttp::Post(WorkerThread::Job job) {
    m_worker.Post(std::move(job));
    if (!m_pollScheduled) {
        m_pollScheduled = true;
        WatchEndOfFrame();
    }
}

void CurlHttp::PostHeld() {
    if (m_engine.FrameCount() < kFramesHeld) return WatchHeld();
    std::vector<WorkerThread::Job> held;
    held.swap(m_held);
    for (WorkerThread::Job& job : held) Post(std::move(job));
}

void CurlHttp::WatchEndOfFrame() {
    m_engine.AtEndOfFrame([self = std::weak_ptr(m_self)] {
        if (auto p = self.lock(); p && *p) (*p)->PollCompleted();
    });
}

// Transfers finish in the background; their answers are picked up at the end of
// each frame until none is left.
void CurlHttp::PollCompleted() {
    m_pollScheduled = false;
    m_worker.DeliverCompleted();
    if (m_worker.InFlight() > 0) {
        m_pollScheduled = true;
        WatchEndOfFrame();
    }
}

}  // namespace Platform
