/*
 * Puts one map of pictures in front of the shared dispatcher, used by synchronous and queued loads
 * alike. A queued load that misses the map raises the end count when its answer arrives, and equal
 * counts mean nothing is pending. Callbacks reach the object through the shared cell self_, which
 * the destructor nulls.
 */
#include "domain/images/LocalLoadTexture.h"

#include "domain/images/LoadTextureTask.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/ui/Sprite.h"

namespace Qel::Domain::Core {

LocalLoadTexture::LocalLoadTexture() : self_(std::make_shared<LocalLoadTexture*>(this)) {}

LocalLoadTexture::~LocalLoadTexture() {
    *self_ = nullptr;
}

void LocalLoadTexture::Reset() {
    _loadAsyncStartCount = 0;
    _loadAsyncEndCount = 0;
    _textureCacheDictionary.clear();
}

// The underscore keeps the two numbers apart: kind 1 with id 23 gives "1_23" and kind 12 with id 3
// gives "12_3", where plain joining would give "123" for both.
std::string LocalLoadTexture::GenerateCacheKey(ItemKindID itemKindId, int itemId) {
    return std::to_string(static_cast<int>(itemKindId)) + "_" + std::to_string(itemId);
}

TexturePtr LocalLoadTexture::LoadTexture(ItemKindID itemKindId, int itemId) {
    const std::string key = GenerateCacheKey(itemKindId, itemId);
    if (auto it = _textureCacheDictionary.find(key); it != _textureCacheDictionary.end())
        return it->second;
    TexturePtr texture = LoadTextureUtility::LoadTexture(itemKindId, itemId);
    // A null result is stored too, so a later request for the same key gets nothing without asking
    // the loader again.
    _textureCacheDictionary[key] = texture;
    return texture;
}

void LocalLoadTexture::LoadTextureAsync(ItemKindID itemKindId, int itemId,
                                        eng::ui::TextureWidget* uiTexture, bool isResetScale,
                                        TextureCallback callback) {
    // The map is filled only on arrival, so two requests for one key made before the first answer
    // both go to the loader and are both counted. A hit touches neither count.
    const std::string key = GenerateCacheKey(itemKindId, itemId);
    if (auto it = _textureCacheDictionary.find(key); it != _textureCacheDictionary.end()) {
        EntityTextureLoad::ApplyHit(uiTexture, it->second, isResetScale, callback);
        return;
    }
    std::weak_ptr<LocalLoadTexture*> weak = self_;
    // A loader that answers at once (its own cache hit, a kind without a picture) runs the
    // inner callback before the start is counted; the counts are level again on return.
    LoadTextureUtility::LoadTextureAsync(
        itemKindId, itemId, uiTexture, isResetScale,
        [weak, key, callback = std::move(callback)](TexturePtr texture) {
            auto alive = weak.lock();
            if (alive && *alive) {
                LocalLoadTexture& self = **alive;
                ++self._loadAsyncEndCount;
                self._textureCacheDictionary[key] = texture;
            }
            // Runs last, after the count and the map are updated, and also when the cache object
            // has gone, so the caller is answered either way.
            if (callback) callback(texture);
        });
    ++_loadAsyncStartCount;
}

}  // namespace Qel::Domain::Core
