// Built-in resources by path: FileLoad reads at once and keeps nothing; Load reads pictures
// through a cache that lasts for the process (until Clear), so each picture path is read
// from storage once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {
class Texture;
}

namespace Qel {

// One entry of the picture cache.
struct ResourcesLoadData {
    ResourcesLoadData(std::shared_ptr<eng::Texture> object, float creationTime)
        : ResourceObject(std::move(object)), CreationTime(creationTime) {}
    // Counts the hit, then gives the picture.
    std::shared_ptr<eng::Texture> GetObject() {
        ++ReferenceCounting;
        return ResourceObject;
    }

    std::shared_ptr<eng::Texture> ResourceObject;  // empty when the path held no picture
    float CreationTime;                            // seconds since the process started
    int ReferenceCounting = 0;                     // cache hits
};

class ResourcesLoadManager {
public:
    ResourcesLoadManager() = delete;

    // The resource's bytes (empty when there is none); no cache.
    static std::optional<std::vector<uint8_t>> FileLoad(std::string_view path);
    static std::optional<std::string> FileLoadText(std::string_view path);

    // The picture at path through the cache; a path without a picture is cached as empty.
    // On a miss the effect-texture cache is asked first, when one is installed: a path it
    // holds is answered from there (its repeat-th entry) and not entered here.
    static std::shared_ptr<eng::Texture> Load(std::string_view path, int repeat);
    // Forgets every entry; pictures held elsewhere stay alive with their holders.
    static void Clear();

    // The effect-texture cache's answer for (path, repeat): nullopt when it holds no entry
    // for the path. Installed by the texture load manager; empty by default.
    using EffectTextureLookup = std::function<std::optional<std::shared_ptr<eng::Texture>>(
        std::string_view path, int repeat)>;
    static void SetEffectTextureLookup(EffectTextureLookup lookup);

    // The cache entry of a path, for diagnostics and tests; nothing when absent.
    static const ResourcesLoadData* Entry(std::string_view path);
    static size_t EntryCount();

private:
    static std::unordered_map<std::string, ResourcesLoadData>& Table();
};

}  // namespace Qel
