#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log (info/warning/error). Everything goes through spdlog; tests
// can capture what was written with LogCapture.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
};

// The plain console line channel (standard output, not the log). Some game
// classes talk to the console rather than the log, with fixed lines.
class Console {
public:
    static void WriteLine(std::string_view line);
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

// While alive, records every log entry and console line (they still go to
// their normal outputs too). Captures may nest; each sees everything written
// during its own lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> ConsoleLines() const;
    // True when some log entry of that level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    bool ConsoleContains(std::string_view text) const;
    void Clear();

    struct Impl;

private:
    Impl* impl_;
};

}  // namespace engine
