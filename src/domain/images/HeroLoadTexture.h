// Hero pictures by hero id: the portrait out of "hero_image" and the animation sheets out of
// "hero_anim/<id>_<no>", named by the hero's texture id in six digits. Portraits and sheets
// go through small first-in-first-out caches. A hero without a master record, or an
// animation without a sheet, answers at once with nothing.
#pragma once

#include "domain/images/EntityLoadTexture.h"
#include "masterdata/MasterCsvHeroAnimation.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Hero {

using Core::TextureCallback;
using Core::TexturePtr;

class HeroLoadTexture : public Core::EntityLoadTexture<HeroLoadTexture> {
public:
    static constexpr int kPortraitCache = 30;
    static constexpr int kSheetCache = 10;

    HeroLoadTexture();

    // The hero's texture id; -1 when the hero has no master record.
    int GetTextureId(int heroId) const;

    using EntityLoadTexture::LoadAnimationTextureAsync;
    // The sheet that holds the animation.
    void LoadAnimationTextureAsync(int heroId, Data::Master::Csv::HeroAnimation animation,
                                   eng::ui::TextureWidget* texture, bool isResetScale,
                                   TextureCallback clientCallback);
};

}  // namespace Qel::Domain::Hero
