/*
 * Converts the bundle manifest between JSON and a map sorted by bundle name. Parse returns a
 * manifest only after all its checks pass; Find and Names then answer from the map.
 */
#include "platform/BundleManifest.h"

#include <algorithm>
#include <cctype>

#include "platform/BundleCache.h"
#include "platform/JsonReader.h"

namespace platform {

Result<BundleManifest> BundleManifest::Parse(std::string_view json) {
    auto doc = JsonReader::Parse(json);
    if (!doc) return Fail("manifest: " + doc.error());
    JsonReader root(*doc);
    if (!root.IsObject()) return Fail("manifest: the top level is not an object");
    BundleManifest m;
    root.Field("version", m.version);
    if (!root.Present()) return Fail("manifest: no version");
    const nlohmann::json* bundles = root.Get("bundles");
    if (bundles == nullptr || !bundles->is_object()) return Fail("manifest: no bundles object");
    for (auto it = bundles->begin(); it != bundles->end(); ++it) {
        const std::string& name = it.key();
        // Checked here so that names from a parsed manifest can serve as cache folder names. The
        // message leaves the refused name out.
        if (!BundleCache::IsValidName(name)) return Fail("manifest: refused bundle name");
        BundleInfo info;
        JsonReader r(it.value());
        r.Field("sha256", info.sha256).Field("size", info.size).Field("deps", info.deps);
        // Lowered before it is stored, so later comparisons see one spelling; the check below
        // would accept either case.
        std::transform(info.sha256.begin(), info.sha256.end(), info.sha256.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (info.sha256.size() != 64 ||
            !std::all_of(info.sha256.begin(), info.sha256.end(),
                         [](unsigned char c) { return std::isxdigit(c); }))
            return Fail("manifest: bundle " + name + " has no valid sha256");
        m.bundles.emplace(name, std::move(info));
    }
    // Needs a second pass, because a bundle may depend on one that comes later in the map, such as
    // "a" on "z". Only the listing is checked, not cycles.
    for (const auto& [name, info] : m.bundles)
        for (const auto& dep : info.deps)
            if (m.bundles.find(dep) == m.bundles.end())
                return Fail("manifest: bundle " + name + " depends on an unlisted bundle");
    return m;
}

std::string BundleManifest::ToJson() const {
    nlohmann::json doc;
    doc["version"] = version;
    // Set explicitly so that a manifest without bundles still writes an empty object; Parse
    // refuses one where it is missing.
    doc["bundles"] = nlohmann::json::object();
    for (const auto& [name, info] : bundles)
        doc["bundles"][name] = {{"sha256", info.sha256}, {"size", info.size}, {"deps", info.deps}};
    return doc.dump(2);
}

// The pointer leads into the map: it holds while the entry and this manifest exist, and is null
// for an unknown name.
const BundleInfo* BundleManifest::Find(std::string_view name) const {
    auto it = bundles.find(std::string(name));
    return it == bundles.end() ? nullptr : &it->second;
}

std::vector<std::string> BundleManifest::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : bundles) names.push_back(name);
    return names;
}

}  // namespace platform
