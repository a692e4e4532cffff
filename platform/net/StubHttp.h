#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace Platform {

// Answers from a table, at once: for tests that need web answers without a
// server. Unknown addresses end with a connection error.
class StubHttp final : public Http {
public:
    void Serve(const std::string& url, std::string body) { m_bodies[url] = std::move(body); }
    void Forget(const std::string& url) { m_bodies.erase(url); }

    std::unique_ptr<HttpRequest> Get(const std::string& url, size_t maxBytes) override;

    // Every address asked for, in order.
    const std::vector<std::string>& Asked() const { return m_asked; }

private:
    std::map<std::string, std::string> m_bodies;
    std::vector<std::string> m_asked;
};

}  // namespace Platform
