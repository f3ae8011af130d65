// The engine log: every layer writes here; sinks receive each line (stderr by default).
// Tests add a capture sink to read what was logged.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. Sinks run in the order they were added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The default stderr sink prints lines at or above this level (Info by default).
    static void SetStderrLevel(LogLevel level);
};

// Records every line logged while it lives.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    std::string Joined() const;  // all lines, one per line, for failure messages
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    int sinkId_;
};

}  // namespace eng
