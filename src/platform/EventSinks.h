// Attribution and analytics sinks: named events handed to an outside service. The desktop
// forms write JSON lines to the data folder ("attribution.jsonl", "analytics.jsonl") with the
// device clock's UTC time. Callers must not pass secrets (session ids, tokens) as values.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/JsonLinesFile.h"

namespace platform {

class AttributionSink {
public:
    virtual ~AttributionSink() = default;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const std::string& eventName, const nlohmann::json& fields) = 0;
};

class FileAttributionSink final : public AttributionSink {
public:
    explicit FileAttributionSink(const std::filesystem::path& dataFolder)
        : file_(dataFolder / "attribution.jsonl") {}
    void TrackEvent(const std::string& eventToken) override;
    const JsonLinesFile& File() const { return file_; }

private:
    JsonLinesFile file_;
};

class FileAnalyticsSink final : public AnalyticsSink {
public:
    explicit FileAnalyticsSink(const std::filesystem::path& dataFolder)
        : file_(dataFolder / "analytics.jsonl") {}
    void Send(const std::string& eventName, const nlohmann::json& fields) override;
    const JsonLinesFile& File() const { return file_; }

private:
    JsonLinesFile file_;
};

}  // namespace platform
