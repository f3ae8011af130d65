#include "domain/images/CacheTexture.h"

#include <algorithm>

namespace Qel::Domain::Core {

TexturePtr CacheTexture::GetCache(const std::string& fileName) const {
    for (const CacheTextureData& d : _caches)
        if (d.FileName == fileName)
            if (TexturePtr live = d.Cache.lock()) return live;
    return nullptr;
}

void CacheTexture::Add(const std::string& fileName, const TexturePtr& texture) {
    if (!texture || Contains(fileName)) return;
    // A destroyed entry of the same name would only hold a place; the new picture takes it.
    std::erase_if(_caches, [&](const CacheTextureData& d) {
        return d.FileName == fileName && d.Cache.expired();
    });
    while (!_caches.empty() && static_cast<int>(_caches.size()) >= _cacheTextureMax)
        _caches.pop_front();
    if (_cacheTextureMax > 0) _caches.push_back({fileName, texture});
}

}  // namespace Qel::Domain::Core
