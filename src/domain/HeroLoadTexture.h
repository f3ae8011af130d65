// Hero pictures by hero id: the portrait out of "hero_image" and the animation sheets out of
// "hero_anim/<id>_<no>", named by the hero's texture id in six digits. Portraits and sheets
// go through small first-in-first-out caches. A hero without a master record, or an
// animation without a sheet, answers at once with nothing.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "domain/CacheTexture.h"
#include "masterdata/MasterCsvHeroAnimation.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Hero {

using Core::TextureCallback;
using Core::TexturePtr;

class HeroLoadTexture : public Library::Singleton<HeroLoadTexture> {
public:
    static constexpr int kPortraitCache = 30;
    static constexpr int kSheetCache = 10;

    HeroLoadTexture();

    // The hero's texture id; -1 when the hero has no master record.
    int GetTextureId(int heroId) const;
    const std::string& PortraitBundleName() const { return _imageAssetBundleName; }
    std::string SheetBundleName(int textureId, int no) const;

    TexturePtr LoadTexture(int heroId);
    void LoadTextureAsync(int heroId, eng::ui::TextureWidget* texture, bool isResetScale,
                          TextureCallback clientCallback);
    void LoadTextureAsync(int heroId, bool isResetScale, TextureCallback clientCallback) {
        LoadTextureAsync(heroId, nullptr, isResetScale, std::move(clientCallback));
    }
    // The sheet that holds the animation.
    void LoadAnimationTextureAsync(int heroId, Data::Master::Csv::HeroAnimation animation,
                                   eng::ui::TextureWidget* texture, bool isResetScale,
                                   TextureCallback clientCallback);
    // Sheet `num` (from 1) directly.
    void LoadAnimationTextureAsync(int heroId, int num, eng::ui::TextureWidget* texture,
                                   bool isResetScale, TextureCallback clientCallback);

    TexturePtr GetCacheTexture(const std::string& fileName) const;
    TexturePtr GetCacheAnimationTexture(const std::string& fileName) const;
    void EntryCacheTexture(const std::string& fileName, const TexturePtr& texture);
    void EntryCacheAnimationTexture(const std::string& fileName, const TexturePtr& texture);
    const Core::CacheTexture& PortraitCache() const { return _cacheTexture; }
    const Core::CacheTexture& SheetCache() const { return _cacheAnimTexture; }

private:
    std::string _imageAssetBundleName;
    std::string _animationImageAssetBundlePath = "hero_anim/";
    Core::CacheTexture _cacheTexture{kPortraitCache};
    Core::CacheTexture _cacheAnimTexture{kSheetCache};
};

}  // namespace Qel::Domain::Hero
