// A bundle is a zip of named assets (inspectable with unzip), read through libzip: list the
// names, read one asset, read them all. Damaged entries (bad CRC, truncated data) and missing
// names are errors. BundleWriter makes bundles for tools and tests.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Result.h"

struct zip;

namespace platform {

class BundleArchive {
public:
    static constexpr size_t kMaxEntryBytes = 256u * 1024u * 1024u;

    static Result<BundleArchive> OpenFile(const std::filesystem::path& file);
    // The archive keeps its own copy of the bytes.
    static Result<BundleArchive> OpenBytes(Bytes data);

    BundleArchive(BundleArchive&&) noexcept;
    BundleArchive& operator=(BundleArchive&&) noexcept;
    ~BundleArchive();

    // Entry names in archive order (folders left out).
    const std::vector<std::string>& Names() const { return names_; }
    bool Contains(std::string_view name) const;
    Result<Bytes> Read(std::string_view name) const;
    // Fails as a whole when any entry is damaged.
    Result<std::map<std::string, Bytes>> ReadAll() const;

private:
    BundleArchive() = default;
    std::unique_ptr<Bytes> data_;  // stable address for libzip's buffer source
    zip* archive_ = nullptr;
    std::vector<std::string> names_;
};

class BundleWriter {
public:
    void Add(std::string name, Bytes data);
    void AddText(std::string name, std::string_view text) {
        Add(std::move(name), Bytes(AsBytes(text).begin(), AsBytes(text).end()));
    }
    Result<Bytes> ToBytes() const;
    Status WriteFile(const std::filesystem::path& file) const;

private:
    std::vector<std::pair<std::string, Bytes>> entries_;
};

}  // namespace platform
