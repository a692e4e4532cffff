/*
 * Runs GETs through the browser's fetch and hands each result back to the waiting request. Get
 * files the shared state under a fresh id and starts the JavaScript side, which reports the end
 * through the exported C function. That calls the static Finish, which looks the id up in the
 * file-wide table, fills in the state and marks it done. An id no longer in the table is ignored,
 * so late answers are dropped.
 */
#include "platform/net/WebHttp.h"

#include <emscripten.h>

#include <string>

// One GET through fetch. The body is read as it comes and the transfer cut off
// as soon as it is announced or grows past `maxBytes`. The time-outs abort it:
// the connect one while no answer's headers have come, the total one always.
// The end goes back through pavrel_http_finish(id, result, status, error, body, size).
// clang-format off
EM_JS(void, pavrel_http_get, (uint32_t id, const char* url, double maxBytes, double connectMs, double totalMs), {
    const address = UTF8ToString(url);
    const abort = new AbortController();
    let timedOut = '';
    const stop = function (why) { timedOut = why; abort.abort(); };
    const timer = setTimeout(stop, totalMs, 'timed out after ' + totalMs + ' ms');
    const connecting = setTimeout(stop, connectMs, 'no answer within ' + connectMs + ' ms');
    function finish(result, status, error, body) {
        // Both timers must go, or one could still fire and abort after the transfer has ended.
        clearTimeout(timer);
        clearTimeout(connecting);
        const size = body ? body.length : 0;
        // The body and the error are copied into the module's heap for the call only; the C++ side
        // makes its own strings before they are freed.
        const bytes = size ? _malloc(size) : 0;
        if (size) HEAPU8.set(body, bytes);
        const text = allocateUTF8(error);
        _pavrel_http_finish(id, result, status, text, bytes, size);
        _free(text);
        if (bytes) _free(bytes);
    }
    function failure(e) { return timedOut || String(e && e.message || e); }
    // the results are HttpResult's: 1 success, 2 connection, 3 protocol, 4 data processing
    (async function () {
        let answer;
        try {
            answer = await fetch(address, {signal: abort.signal, credentials: 'omit', cache: 'no-store'});
        } catch (e) {
            return finish(2, 0, failure(e), null);
        }
        clearTimeout(connecting);
        if (!answer.ok) return finish(3, answer.status, 'HTTP ' + answer.status, null);
        const tooLarge = 'the answer is larger than ' + maxBytes + ' bytes';
        // A missing length counts as 0 and passes, leaving the check to the running total below.
        if (Number(answer.headers.get('content-length') || 0) > maxBytes) {
            abort.abort();
            return finish(4, answer.status, tooLarge, null);
        }
        const chunks = [];
        let size = 0;
        try {
            const reader = answer.body.getReader();
            for (;;) {
                const next = await reader.read();
                if (next.done) break;
                // Counted before the chunk is kept: with a cap of 10, chunks of 6 and 5 make 11,
                // so the second is never stored.
                size += next.value.length;
                if (size > maxBytes) {
                    abort.abort();
                    return finish(4, answer.status, tooLarge, null);
                }
                chunks.push(next.value);
            }
        } catch (e) {
            return finish(2, answer.status, failure(e), null);
        }
        const body = new Uint8Array(size);
        let at = 0;
        for (let i = 0; i < chunks.length; ++i) { body.set(chunks[i], at); at += chunks[i].length; }
        finish(1, answer.status, '', body);
    })();
});
// clang-format on

namespace Platform {
namespace {
uint32_t s_nextId = 0;
// the transfers on their way, by id
std::map<uint32_t, std::shared_ptr<HttpRequest::State>> s_transfers;
}  // namespace

WebHttp::WebHttp(HttpTimeouts timeouts) : m_timeouts(timeouts) {}

// Running fetches are not aborted; their Finish finds no entry, so a handle still waiting stays
// InProgress.
WebHttp::~WebHttp() { s_transfers.clear(); }

std::unique_ptr<HttpRequest> WebHttp::Get(const std::string& url, size_t maxBytes) {
    auto state = std::make_shared<HttpRequest::State>();
    const uint32_t id = ++s_nextId;
    s_transfers.emplace(id, state);
    // The address is copied to a JavaScript string before this returns, so the pointer need not
    // outlive the call.
    pavrel_http_get(id, url.c_str(), double(maxBytes), double(m_timeouts.connectMs), double(m_timeouts.totalMs));
    return std::make_unique<HttpRequest>(std::move(state));
}

void WebHttp::Finish(uint32_t id, HttpResult result, long status, std::string error, std::string body) {
    const auto it = s_transfers.find(id);
    if (it == s_transfers.end()) return;
    const std::shared_ptr<HttpRequest::State> state = std::move(it->second);
    s_transfers.erase(it);
    // Dropping the handle does not stop the fetch; its answer is discarded here.
    if (state->abandoned) return;
    state->response.result = result;
    state->response.status = status;
    state->response.error = std::move(error);
    if (result == HttpResult::Success) state->response.body = std::move(body);
    state->done = true;
}

}  // namespace Platform

extern "C" EMSCRIPTEN_KEEPALIVE void pavrel_http_finish(uint32_t id, int result, long status,
                                                        const char* error, const char* body, size_t size) {
    // An empty body comes as null with size 0. The numbers 1 to 4 must match the order of
    // HttpResult.
    Platform::WebHttp::Finish(id, Platform::HttpResult(result), status, error,
                              std::string(body ? body : "", size));
}
