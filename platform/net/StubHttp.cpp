/*
 * Answers each request from an in-memory table and records its address, returning handles that are
 * already done.
 */
#include "platform/net/StubHttp.h"

namespace Platform {

std::unique_ptr<HttpRequest> StubHttp::Get(const std::string& url, size_t maxBytes) {
    m_asked.push_back(url);
    auto state = std::make_shared<HttpRequest::State>();
    state->done = true;
    HttpResponse& r = state->response;
    if (auto it = m_bodies.find(url); it == m_bodies.end()) {
        r.result = HttpResult::ConnectionError;
        r.error = "no such host";
    } else if (it->second.size() > maxBytes) {
        // The cap is inclusive: with maxBytes 5, five bytes succeed and six fail. The status is
        // 200 because a host did answer; the body is left empty.
        r.result = HttpResult::DataProcessingError;
        r.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        r.status = 200;
    } else {
        r.result = HttpResult::Success;
        r.status = 200;
        r.body = it->second;
    }
    return std::make_unique<HttpRequest>(std::move(state));
}

}  // namespace Platform
