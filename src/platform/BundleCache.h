// The on-disk cache of downloaded bundles, one file per bundle name, version and content hash:
// <cache>/<name>/<version>-<sha256>.bundle. A cached file is handed out only when its bytes
// hash to what the manifest says; one that does not is deleted and reported missing, so the
// caller downloads it again. A download is stored only when it matches its expected hash.
// Names must match [A-Za-z0-9_.-]+, not "." and without "..", so no name reaches outside the cache
// folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder);

    static bool IsValidName(std::string_view name);

    // The desktop cache is a folder: ready at once. Kept for callers that wait on it.
    bool IsReady() const { return true; }
    const std::filesystem::path& Folder() const { return folder_; }

    // The cached bytes of name at version, when they are size bytes that hash to sha256.
    // Errors: a refused name, not cached, an entry that cannot be read, has another size or
    // another hash (dropped, so it reads as absent and is fetched again).
    Result<Bytes> Load(std::string_view name, int version, std::string_view sha256, uint64_t size);
    bool IsCached(std::string_view name, int version) const;
    // Errors: a refused name, data that does not hash to sha256 (nothing stored), disk errors.
    Status Store(std::string_view name, int version, std::string_view sha256, ByteView data);
    // Drops every cached version of name whose content hash is not sha256.
    Status DropAllExcept(std::string_view name, std::string_view sha256);
    Status ClearAll();

private:
    std::filesystem::path folder_;
};

}  // namespace platform
