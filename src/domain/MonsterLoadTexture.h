// Monster pictures by monster id: the portrait out of "monster_image", the animation sheets
// out of "monster_anim/<id>_<no>" and the skill cut-in out of "skill_monster/<id>", named by
// the monster's texture id. Portraits and sheets go through small first-in-first-out caches.
// A monster without a master record, or an animation without a sheet, answers at once with
// nothing rather than loading a name that cannot exist.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "domain/CacheTexture.h"
#include "masterdata/MasterCsvMonsterAnimation.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Monster {

using Core::TextureCallback;
using Core::TexturePtr;

class MonsterLoadTexture : public Library::Singleton<MonsterLoadTexture> {
public:
    static constexpr int kPortraitCache = 20;
    static constexpr int kSheetCache = 10;

    MonsterLoadTexture();

    // The monster's texture id; -1 when the monster has no master record.
    int GetTextureId(int monsterId) const;
    const std::string& PortraitBundleName() const { return _imageAssetBundleName; }
    std::string SheetBundleName(int textureId, int no) const;
    std::string SkillBundleName(int textureId) const;

    TexturePtr LoadTexture(int monsterId);
    void LoadTextureAsync(int monsterId, eng::ui::TextureWidget* texture, bool isResetScale,
                          TextureCallback clientCallback);
    void LoadTextureAsync(int monsterId, bool isResetScale, TextureCallback clientCallback) {
        LoadTextureAsync(monsterId, nullptr, isResetScale, std::move(clientCallback));
    }
    // The sheet that holds the animation.
    void LoadAnimationTextureAsync(int monsterId, Data::Master::Csv::MonsterAnimation animation,
                                   eng::ui::TextureWidget* texture, bool isResetScale,
                                   TextureCallback clientCallback);
    // Sheet `num` (from 1) directly.
    void LoadAnimationTextureAsync(int monsterId, int num, eng::ui::TextureWidget* texture,
                                   bool isResetScale, TextureCallback clientCallback);
    void LoadSkillTextureAsync(int monsterId, eng::ui::TextureWidget* texture, bool isResetScale,
                               TextureCallback clientCallback);

    TexturePtr GetCacheTexture(const std::string& fileName) const;
    TexturePtr GetCacheAnimationTexture(const std::string& fileName) const;
    void EntryCacheTexture(const std::string& fileName, const TexturePtr& texture);
    void EntryCacheAnimationTexture(const std::string& fileName, const TexturePtr& texture);
    const Core::CacheTexture& PortraitCache() const { return _cacheTexture; }
    const Core::CacheTexture& SheetCache() const { return _cacheAnimTexture; }

private:
    std::string _imageAssetBundleName;
    std::string _animationImageAssetBundlePath = "monster_anim/";
    std::string _skillImageAssetBundlePath = "skill_monster/";
    Core::CacheTexture _cacheTexture{kPortraitCache};
    Core::CacheTexture _cacheAnimTexture{kSheetCache};
};

}  // namespace Qel::Domain::Monster
