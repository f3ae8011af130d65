/*
 * Builds the desktop's device description from uname and chooses the storage folders, either under
 * a given root or from the environment. It only works out paths and creates no folder.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

// A variable counts only when it holds an absolute path. With XDG_DATA_HOME unset and
// HOME=/home/a, the data folder is /home/a/.local/share/qel.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* v = std::getenv(variable); v != nullptr && v[0] == '/')
        return std::filesystem::path(v) / "qel";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / fallbackUnderHome / "qel";
    return std::filesystem::temp_directory_path() / "qel";
}

}  // namespace

DeviceInfo DeviceInfo::Desktop(const std::filesystem::path& dataRoot) {
    DeviceInfo info;
    utsname u{};
    if (uname(&u) == 0) {
        info.model = std::string(u.machine) + " " + u.sysname + " desktop";
        info.osVersion = std::string(u.sysname) + " " + u.release;
    } else {
        info.model = "desktop";
        info.osVersion = "unknown";
    }
    if (dataRoot.empty()) {
        info.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
        info.cacheFolder = XdgFolder("XDG_CACHE_HOME", ".cache");
    } else {
        info.dataFolder = dataRoot / "data";
        info.cacheFolder = dataRoot / "cache";
    }
    // This form does not throw; on failure tempFolder is left empty.
    std::error_code ec;
    info.tempFolder = std::filesystem::temp_directory_path(ec);
    return info;
}

}  // namespace platform
