// The load-and-cache road shared by the loaders of entities that have a portrait and
// animation sheets (heroes, monsters): a texture id looked up by the loader, a portrait
// bundle and a folder of sheet bundles, each side behind its own first-in-first-out cache.
// An entity without a texture id, or a sheet number below 1, answers at once with nothing.
#pragma once

#include <string>
#include <utility>

#include "core/Singleton.h"
#include "domain/EntityImageNames.h"
#include "domain/images/BundleTextures.h"
#include "domain/images/CacheTexture.h"
#include "domain/images/LoadTextureTask.h"
#include "engine/Log.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Core {

// Derived provides `int GetTextureId(int id) const` (-1 when the entity is unknown).
template <class Derived>
class EntityLoadTexture : public Library::Singleton<Derived> {
public:
    const std::string& PortraitBundleName() const { return _imageAssetBundleName; }
    std::string SheetBundleName(int textureId, int no) const {
        return EntityImageNames::BundleName(_animationImageAssetBundlePath,
                                            _kind.sheetName(textureId, no));
    }

    TexturePtr LoadTexture(int id) {
        const int textureId = TextureIdOf(id);
        if (textureId < 0) return nullptr;
        const std::string fileName = _kind.fileName(textureId);
        if (TexturePtr hit = GetCacheTexture(fileName)) return hit;
        return EntityTextureLoad::LoadSync(_imageAssetBundleName, fileName);
    }
    void LoadTextureAsync(int id, eng::ui::TextureWidget* texture, bool isResetScale,
                          TextureCallback clientCallback) {
        const int textureId = TextureIdOf(id);
        if (textureId < 0) return NoImage(id, clientCallback);
        const std::string fileName = _kind.fileName(textureId);
        if (TexturePtr hit = GetCacheTexture(fileName))
            return EntityTextureLoad::ApplyHit(texture, hit, isResetScale, clientCallback);
        // The current instance at arrival, not this one: tests replace the singleton.
        EntityTextureLoad::LoadAsync(_imageAssetBundleName, fileName, texture, isResetScale,
                                     std::move(clientCallback),
                                     [](const std::string& f, TexturePtr t) {
                                         Derived::Instance().EntryCacheTexture(f, t);
                                     });
    }
    void LoadTextureAsync(int id, bool isResetScale, TextureCallback clientCallback) {
        LoadTextureAsync(id, nullptr, isResetScale, std::move(clientCallback));
    }
    // Sheet `num` (from 1) directly.
    void LoadAnimationTextureAsync(int id, int num, eng::ui::TextureWidget* texture,
                                   bool isResetScale, TextureCallback clientCallback) {
        const int textureId = TextureIdOf(id);
        // Sheets count from 1: a zero sheet number is an animation the entity does not have.
        if (textureId < 0 || num < 1) return NoImage(id, clientCallback);
        const std::string fileName = _kind.sheetName(textureId, num) + ".png";
        if (TexturePtr hit = GetCacheAnimationTexture(fileName))
            return EntityTextureLoad::ApplyHit(texture, hit, isResetScale, clientCallback);
        EntityTextureLoad::LoadAsync(SheetBundleName(textureId, num), fileName, texture,
                                     isResetScale, std::move(clientCallback),
                                     [](const std::string& f, TexturePtr t) {
                                         Derived::Instance().EntryCacheAnimationTexture(f, t);
                                     });
    }

    TexturePtr GetCacheTexture(const std::string& fileName) const {
        BundleTextures::Instance().Sweep();
        return _cacheTexture.GetCache(fileName);
    }
    TexturePtr GetCacheAnimationTexture(const std::string& fileName) const {
        BundleTextures::Instance().Sweep();
        return _cacheAnimTexture.GetCache(fileName);
    }
    void EntryCacheTexture(const std::string& fileName, const TexturePtr& texture) {
        _cacheTexture.Add(fileName, texture);
    }
    void EntryCacheAnimationTexture(const std::string& fileName, const TexturePtr& texture) {
        _cacheAnimTexture.Add(fileName, texture);
    }
    const CacheTexture& PortraitCache() const { return _cacheTexture; }
    const CacheTexture& SheetCache() const { return _cacheAnimTexture; }

protected:
    // What tells one entity kind from another on this road.
    struct Kind {
        const char* loaderName;  // in log lines: "<loaderName>.<operation>(id)"
        const char* noun;        // in the no-picture warning
        const char* portraitBundle;
        const char* animationBundlePath;
        int portraitCache;
        int sheetCache;
        std::string (*fileName)(int textureId);
        std::string (*sheetName)(int textureId, int no);
    };

    explicit EntityLoadTexture(const Kind& kind)
        : _kind(kind),
          _imageAssetBundleName(EntityImageNames::BundleName("", kind.portraitBundle)),
          _animationImageAssetBundlePath(kind.animationBundlePath),
          _cacheTexture(kind.portraitCache),
          _cacheAnimTexture(kind.sheetCache) {}

    void NoImage(int id, const TextureCallback& cb) const {
        eng::Log::Warning(std::string(_kind.loaderName) + ": " + _kind.noun + " " +
                          std::to_string(id) + " has no picture to load");
        if (cb) cb(nullptr);
    }
    int TextureIdOf(int id) const { return static_cast<const Derived&>(*this).GetTextureId(id); }

private:
    Kind _kind;
    std::string _imageAssetBundleName;
    std::string _animationImageAssetBundlePath;
    CacheTexture _cacheTexture;
    CacheTexture _cacheAnimTexture;
};

}  // namespace Qel::Domain::Core
