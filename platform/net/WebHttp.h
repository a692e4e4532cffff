#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/net/Http.h"

namespace Platform {

// HTTP and HTTPS through the browser's fetch: the page's origin rules, the
// browser's certificates, no cookies, the same size caps and time-outs (the
// whole transfer; a browser has no separate connect time-out and follows its
// own number of redirects). Answers arrive on the main thread between frames.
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
