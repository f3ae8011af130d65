/*
 * Loads event pictures by family path and name through one shared cache. A request is checked for
 * a plain name, then looked up by key, and only a miss goes to the bundle loader, whose result is
 * entered under the same key.
 */
#include "domain/images/EventLoadTexture.h"

#include "domain/EntityImageNames.h"
#include "domain/images/BundleTextures.h"
#include "domain/images/LoadTextureTask.h"
#include "engine/Log.h"
#include "engine/ui/Sprite.h"

namespace Qel::Domain::Event {

using Core::EntityImageNames;
using Core::EntityTextureLoad;

void EventLoadTexture::LoadTTextureAsync(const std::string& path, const std::string& fileName,
                                         eng::ui::TextureWidget* texture, bool isResetScale,
                                         TextureCallback clientCallback) {
    if (!EntityImageNames::IsSafeName(fileName)) {
        // Event names come from downloaded tables: only plain names become bundle names.
        if (!fileName.empty())
            eng::Log::Warning("EventLoadTexture: refused picture name \"" + fileName + "\"");
        if (clientCallback) clientCallback(nullptr);
        return;
    }
    const std::string key = CacheKey(path, fileName);
    if (TexturePtr hit = GetCacheTexture(key)) {
        // A cached event picture goes on the widget as it is: no fitting, place untouched.
        if (texture) texture->SetTexture(hit);
        if (clientCallback) clientCallback(hit);
        return;
    }
    // The loader reports the item name, which lacks the family, so the lambda carries the full
    // key. It also runs after a failed load, with a null picture that the cache ignores.
    EntityTextureLoad::LoadAsync(
        EntityImageNames::BundleName(path, fileName), fileName + ".png", texture, isResetScale,
        std::move(clientCallback),
        [key](const std::string&, TexturePtr t) { Instance().EntryCacheTexture(key, t); });
}

TexturePtr EventLoadTexture::GetCacheTexture(const std::string& key) const {
    // Sweeping first drops the pictures of unloaded bundles, so their weak handles can expire
    // before the lookup.
    Core::BundleTextures::Instance().Sweep();
    return _cacheAnimTexture.GetCache(key);
}

void EventLoadTexture::EntryCacheTexture(const std::string& key, const TexturePtr& texture) {
    _cacheAnimTexture.Add(key, texture);
}

}  // namespace Qel::Domain::Event
