/*
 * Prints each line to standard error while echo is on and appends it to one process-wide list,
 * which Contains searches by level and fragment.
 */
#include "platform/support/Log.h"

#include <cstdio>
#include <mutex>

namespace Platform {
namespace {
// lines kept for readers; older ones are dropped in halves
constexpr size_t kKeptLines = 4096;

struct LogState {
    // background work (capture encoding, file writes) may report failures too
    std::mutex mutex;
    std::vector<LogLine> lines;
    bool echo = true;
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The length is passed along because a string_view need not end in a null character.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), int(text.size()), text.data());
    // At 4096 lines the oldest 2048 go in one erase, so the shift is paid once per 2048 lines, not
    // on each write.
    if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() {
    std::lock_guard lock(State().mutex);
    State().lines.clear();
}
void Log::SetEcho(bool echo) { State().echo = echo; }

bool Log::Contains(LogLevel level, std::string_view fragment) {
    std::lock_guard lock(State().mutex);
    for (const LogLine& l : State().lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Platform
