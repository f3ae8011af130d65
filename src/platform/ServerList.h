// The server list: per server type its label, API and asset base addresses and the request
// cipher's key and IV, read from content/config/servers.json, plus the selected type and the
// run's overrides. Nothing of it lives in code; no key or address is ever logged.
//
// File format:
//   { "selected": "local",                               // name of the entry in force
//     "cipher": { "key": "<32 ASCII>", "iv": "<16 ASCII>" }, // default for every entry
//     "servers": [ { "name": "Release", "type": 12, "label": "",
//                    "api": "https://.../api/", "asset": "https://.../asset/",
//                    "key": "...", "iv": "..." },        // key/iv optional per entry
//                  ... ] }
// Base addresses end in "/" (a missing one is added). Overrides, strongest first: the
// client's flags (--server NAME, --api-url, --asset-url), then QEL_API_URL / QEL_ASSET_URL;
// --ca-file names an extra CA that HttpClient trusts (for a test server).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace platform {

struct ServerEntry {
    std::string name;   // "Release", "local", ...
    int type = 0;       // the number the preference keys embed
    std::string label;  // shown on the title screen; "" for release
    std::string apiUrl{};
    std::string assetUrl{};
    std::string key;  // 32 ASCII characters: the AES-256 key bytes
    std::string iv;   // 16 ASCII characters: the CBC IV bytes
};

struct ServerOverrides {
    // From the command line (empty: not given).
    std::string server{};
    std::string apiUrl{};
    std::string assetUrl{};
    std::string caFile{};
    // From the environment (empty: not set); see FromEnvironment.
    std::string envApiUrl{};
    std::string envAssetUrl{};

    // Fills the env fields from QEL_API_URL and QEL_ASSET_URL.
    void ReadEnvironment();
};

class ServerList {
public:
    // Errors: unreadable JSON, no servers, an entry without name/api/asset, a key that is not
    // 32 bytes or an IV that is not 16, duplicate names, an unknown selected or --server name,
    // an override address that is not an http(s) URL.
    static Result<ServerList> Parse(std::string_view json, const ServerOverrides& overrides = {});
    static Result<ServerList> Load(const std::string& path, const ServerOverrides& overrides = {});
    // content/config/servers.json of the built-in content (eng::Resources).
    static Result<ServerList> LoadDefault(const ServerOverrides& overrides = {});

    // The entry in force, with the address overrides applied.
    const ServerEntry& Selected() const { return entries_[selected_]; }
    // The entries as the file lists them (no overrides applied).
    const std::vector<ServerEntry>& Entries() const { return fileEntries_; }
    const ServerEntry* FindByName(std::string_view name) const;
    const ServerEntry* FindByType(int type) const;
    // The extra CA file to trust, "" when none.
    const std::string& CaFile() const { return caFile_; }

private:
    std::vector<ServerEntry> fileEntries_;
    std::vector<ServerEntry> entries_;
    size_t selected_ = 0;
    std::string caFile_;
};

}  // namespace platform
