// The support room: the log, maths helpers and the seedable random source every room uses.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log: every line goes to standard error and is kept (the newest few
// thousand) so that tests can read it.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    static void Clear();
    static bool Contains(LogLevel level, std::string_view fragment);
    static void SetEcho(bool echo);
};

}  // namespace Platform
