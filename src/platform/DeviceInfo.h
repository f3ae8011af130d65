// What the device says about itself: model, operating-system version and the storage folders
// the client writes to. The desktop answer comes from uname and the XDG folders (data under
// $XDG_DATA_HOME/qel, cache under $XDG_CACHE_HOME/qel), unless a data root is given.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct DeviceInfo {
    std::string model;                  // "x86_64 Linux desktop"
    std::string osVersion;              // "Linux 6.1.0"
    std::filesystem::path dataFolder;   // preferences, sinks, notifications
    std::filesystem::path cacheFolder;  // downloaded bundles
    std::filesystem::path tempFolder;

    // dataRoot empty: the XDG folders. Given (--data-dir, tests): data and cache under it.
    static DeviceInfo Desktop(const std::filesystem::path& dataRoot = {});
};

}  // namespace platform
