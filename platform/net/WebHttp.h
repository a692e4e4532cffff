#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/net/Http.h"

namespace Platform {

// HTTP and HTTPS through the browser's fetch: the page's origin rules, the
// browser's certificates, no cookies, the same size caps and time-outs (the
// connect one ends a transfer whose answer's headers have not come by then).
// Redirects are the browser's: fetch follows them itself, to http and https
// only, up to its own cap of 20, and tells neither their number nor, when asked
// not to follow, where they lead, so the desktop's cap of 5 cannot be kept.
// Answers arrive on the main thread between frames.
class WebHttp final : public Http {
public:
    explicit WebHttp(HttpTimeouts timeouts = {});
    // Answers still on their way go nowhere.
    ~WebHttp() override;

    std::unique_ptr<HttpRequest> Get(const std::string& url, size_t maxBytes) override;

    // From the page: how transfer `id` ended.
    static void Finish(uint32_t id, HttpResult result, long status, std::string error, std::string body);

private:
    HttpTimeouts m_timeouts;
};

}  // namespace Platform
