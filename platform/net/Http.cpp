/*
 * Tracks one process-wide current service and routes static requests to it. Constructing a service
 * makes it current, and the last one constructed wins. With none, callers still get a handle,
 * already finished, so they can poll it the same way.
 */
#include "platform/net/Http.h"

namespace Platform {
namespace {
Http* g_current = nullptr;
}

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

Http::Http() { g_current = this; }

Http::~Http() {
    // A newer service may have taken over; only the current one clears the pointer.
    if (g_current == this) g_current = nullptr;
}

Http* Http::Current() { return g_current; }

std::unique_ptr<HttpRequest> Http::Request(const std::string& url, size_t maxBytes) {
    if (g_current) return g_current->Get(url, maxBytes);
    auto state = std::make_shared<HttpRequest::State>();
    state->done = true;
    state->response.result = HttpResult::ConnectionError;
    state->response.error = "no web access in this run";
    return std::make_unique<HttpRequest>(std::move(state));
}

}  // namespace Platform
