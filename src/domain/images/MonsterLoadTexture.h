// Monster pictures by monster id: the portrait out of "monster_image", the animation sheets
// out of "monster_anim/<id>_<no>" and the skill cut-in out of "skill_monster/<id>", named by
// the monster's texture id. Portraits and sheets go through small first-in-first-out caches.
// A monster without a master record, or an animation without a sheet, answers at once with
// nothing rather than loading a name that cannot exist.
#pragma once

#include <string>

#include "domain/images/EntityLoadTexture.h"
#include "masterdata/MasterCsvMonsterAnimation.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Monster {

using Core::TextureCallback;
using Core::TexturePtr;

class MonsterLoadTexture : public Core::EntityLoadTexture<MonsterLoadTexture> {
public:
    static constexpr int kPortraitCache = 20;
    static constexpr int kSheetCache = 10;

    MonsterLoadTexture();

    // The monster's texture id; -1 when the monster has no master record.
    int GetTextureId(int monsterId) const;
    std::string SkillBundleName(int textureId) const;

    using EntityLoadTexture::LoadAnimationTextureAsync;
    // The sheet that holds the animation.
    void LoadAnimationTextureAsync(int monsterId, Data::Master::Csv::MonsterAnimation animation,
                                   eng::ui::TextureWidget* texture, bool isResetScale,
                                   TextureCallback clientCallback);
    void LoadSkillTextureAsync(int monsterId, eng::ui::TextureWidget* texture, bool isResetScale,
                               TextureCallback clientCallback);

private:
    std::string _skillImageAssetBundlePath = "skill_monster/";
};

}  // namespace Qel::Domain::Monster
