// A small first-in-first-out cache of entity pictures by file name. It holds weak handles:
// a picture destroyed since it was entered (its bundle unloaded) reads as a miss instead of
// a dangling pointer. A hit does not refresh an entry; eviction follows insertion order.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Texture;
}

namespace Qel::Domain::Core {

using TexturePtr = std::shared_ptr<eng::Texture>;
using TextureCallback = std::function<void(TexturePtr)>;

class CacheTexture {
public:
    struct CacheTextureData {
        std::string FileName;
        std::weak_ptr<eng::Texture> Cache;
    };

    explicit CacheTexture(int cacheTextureMax) : _cacheTextureMax(cacheTextureMax) {}

    // The first live entry of that name, else nothing.
    TexturePtr GetCache(const std::string& fileName) const;
    bool Contains(const std::string& fileName) const { return GetCache(fileName) != nullptr; }
    // Nothing when a live entry of the name exists or the picture is nothing; otherwise the
    // oldest entry makes room when the cache is full, and the new one goes last.
    void Add(const std::string& fileName, const TexturePtr& texture);

    const std::deque<CacheTextureData>& Entries() const { return _caches; }
    int Capacity() const { return _cacheTextureMax; }

private:
    std::deque<CacheTextureData> _caches;
    int _cacheTextureMax;
};

}  // namespace Qel::Domain::Core
