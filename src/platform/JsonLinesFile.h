// Appends one compact JSON object per line to a file in the data folder: the desktop form of
// the attribution and analytics sinks, kept for tests and for reading by eye. Each line is
// written and flushed whole, so a crash leaves at most a torn last line.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace platform {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}
    Status Append(const nlohmann::json& record);
    // Every well-formed line; torn or damaged lines are skipped.
    std::vector<nlohmann::json> ReadAll() const;
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace platform
