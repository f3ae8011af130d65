// The bundle manifest that tools/contentgen writes beside the bundles and the content server
// serves: the asset version and, per bundle, the SHA-256 of its zip, its size and the bundles
// it depends on.
//   { "version": 17,
//     "bundles": { "csv": { "sha256": "<64 hex>", "size": 12345, "deps": [] },
//                  "monster": { "sha256": "...", "size": 999, "deps": ["csv"] } } }
// Parsing refuses a bundle name that is not a safe name (see BundleCache::IsValidName), a
// hash that is not 64 hexadecimal digits, and a dependency on a bundle that is not listed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace platform {

struct BundleInfo {
    std::string sha256;  // lower-case hex
    int64_t size = 0;
    std::vector<std::string> deps;
};

class BundleManifest {
public:
    static Result<BundleManifest> Parse(std::string_view json);
    std::string ToJson() const;

    int version = 0;
    std::map<std::string, BundleInfo> bundles;

    const BundleInfo* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
};

}  // namespace platform
