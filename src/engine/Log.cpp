/*
 * Keeps one process-wide list of sinks and a stderr threshold behind a mutex, and passes each
 * written line first to stderr and then to the sinks. A capture is itself a sink: it registers on
 * construction, stores lines under its own mutex and unregisters on destruction.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
};

// Built on the first call, so code that logs from a static initialiser finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<SinkEntry> sinks;
    LogLevel stderrLevel;
    {
        // Copy under the lock, call after it: a sink that logs or adds or removes a sink would
        // otherwise lock this non-recursive mutex twice. A sink added meanwhile starts with the
        // next line.
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        stderrLevel = s.stderrLevel;
    }
    if (level >= stderrLevel) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    for (auto& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown id removes nothing.
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderrLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        entries_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    // Counts lines, not occurrences: "a a" counts once for "a". An empty fragment matches each
    // line.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

std::string LogCapture::Joined() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (auto& e : entries_) {
        out += Prefix(e.level);
        out += e.text;
        out += '\n';
    }
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace eng
