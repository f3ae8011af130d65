// The picture cache one screen owns, keyed by item kind and id, which also counts the
// screen's pending loads so it can wait until every picture has arrived. Loads finish
// through callbacks that may outlive the screen: they reach the cache only while it lives.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "domain/ItemKindUtility.h"
#include "domain/images/CacheTexture.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Core {

class LocalLoadTexture {
public:
    LocalLoadTexture();
    ~LocalLoadTexture();
    LocalLoadTexture(const LocalLoadTexture&) = delete;
    LocalLoadTexture& operator=(const LocalLoadTexture&) = delete;

    bool IsAllLoaded() const { return _loadAsyncStartCount == _loadAsyncEndCount; }
    void Reset();
    int StartCount() const { return _loadAsyncStartCount; }
    int EndCount() const { return _loadAsyncEndCount; }

    TexturePtr LoadTexture(ItemKindID itemKindId, int itemId);
    TexturePtr LoadHeroTexture(int heroId) { return LoadTexture(ItemKindID::Hero, heroId); }
    TexturePtr LoadMonsterTexture(int id) { return LoadTexture(ItemKindID::Monster, id); }
    TexturePtr LoadBaitTexture(int itemId) { return LoadTexture(ItemKindID::Item, itemId); }
    TexturePtr LoadDecoTexture(int decoId) { return LoadTexture(ItemKindID::Deco, decoId); }

    void LoadTextureAsync(ItemKindID itemKindId, int itemId, eng::ui::TextureWidget* uiTexture,
                          bool isResetScale, TextureCallback callback);
    void LoadHeroTextureAsync(int id, eng::ui::TextureWidget* w, bool reset, TextureCallback cb) {
        LoadTextureAsync(ItemKindID::Hero, id, w, reset, std::move(cb));
    }
    void LoadMonsterTextureAsync(int id, eng::ui::TextureWidget* w, bool reset,
                                 TextureCallback cb) {
        LoadTextureAsync(ItemKindID::Monster, id, w, reset, std::move(cb));
    }
    void LoadBaitTextureAsync(int id, eng::ui::TextureWidget* w, bool reset, TextureCallback cb) {
        LoadTextureAsync(ItemKindID::Item, id, w, reset, std::move(cb));
    }
    void LoadDecoTextureAsync(int id, eng::ui::TextureWidget* w, bool reset, TextureCallback cb) {
        LoadTextureAsync(ItemKindID::Deco, id, w, reset, std::move(cb));
    }

    static std::string GenerateCacheKey(ItemKindID itemKindId, int itemId);

private:
    std::map<std::string, TexturePtr> _textureCacheDictionary;
    int _loadAsyncStartCount = 0;
    int _loadAsyncEndCount = 0;
    std::shared_ptr<LocalLoadTexture*> self_;  // cleared on destruction; callbacks check it
};

}  // namespace Qel::Domain::Core
