// Event banners, thumbnails and reward icons, each in its own bundle "<family>/<name>" with
// the name taken from the event master record. One first-in-first-out cache serves all
// three families, keyed by family and name so a thumbnail never answers for a banner. A
// name that is empty or not a plain name (downloaded data) answers at once with nothing.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "domain/images/CacheTexture.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Event {

using Core::TextureCallback;
using Core::TexturePtr;

class EventLoadTexture : public Library::Singleton<EventLoadTexture> {
public:
    static constexpr int CACHE_TEXTURE_MAX = 10;

    void LoadBannerTextureAsync(const std::string& fileName, eng::ui::TextureWidget* texture,
                                bool isResetScale, TextureCallback clientCallback) {
        LoadTTextureAsync(_bannerImageAssetBundlePath, fileName, texture, isResetScale,
                          std::move(clientCallback));
    }
    void LoadThumbnailTextureAsync(const std::string& fileName, eng::ui::TextureWidget* texture,
                                   bool isResetScale, TextureCallback clientCallback) {
        LoadTTextureAsync(_thumbnailImageAssetBundlePath, fileName, texture, isResetScale,
                          std::move(clientCallback));
    }
    void LoadRewardIconTextureAsync(const std::string& fileName, eng::ui::TextureWidget* texture,
                                    bool isResetScale, TextureCallback clientCallback) {
        LoadTTextureAsync(_rewardIconImageAssetBundlePath, fileName, texture, isResetScale,
                          std::move(clientCallback));
    }
    void LoadTTextureAsync(const std::string& path, const std::string& fileName,
                           eng::ui::TextureWidget* texture, bool isResetScale,
                           TextureCallback clientCallback);

    // Cache keys are the family path and the file name: "event_banner/banner_1.png".
    static std::string CacheKey(const std::string& path, const std::string& fileName) {
        return path + fileName + ".png";
    }
    TexturePtr GetCacheTexture(const std::string& key) const;
    void EntryCacheTexture(const std::string& key, const TexturePtr& texture);

    const std::string& BannerPath() const { return _bannerImageAssetBundlePath; }
    const std::string& ThumbnailPath() const { return _thumbnailImageAssetBundlePath; }
    const std::string& RewardIconPath() const { return _rewardIconImageAssetBundlePath; }

private:
    std::string _bannerImageAssetBundlePath = "event_banner/";
    std::string _thumbnailImageAssetBundlePath = "event_thumbnail/";
    std::string _rewardIconImageAssetBundlePath = "event_reward_icon/";
    Core::CacheTexture _cacheAnimTexture{CACHE_TEXTURE_MAX};
};

}  // namespace Qel::Domain::Event
