/*
 * Supplies the hero side of the shared loader: bundle names, cache sizes, naming functions and the
 * texture id lookup. Loads by animation are turned into a sheet number here and then follow the
 * base class's path.
 */
#include "domain/images/HeroLoadTexture.h"

#include "core/ConvertClass.h"
#include "domain/HeroImageUtility.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Hero {

using Core::EntityImageNames;

HeroLoadTexture::HeroLoadTexture()
    : EntityLoadTexture({"HeroLoadTexture", "hero", "hero_image", "hero_anim/", kPortraitCache,
                         kSheetCache, &EntityImageNames::HeroFileName,
                         &EntityImageNames::HeroSheetName}) {}

int HeroLoadTexture::GetTextureId(int heroId) const {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHero();
    const auto* record = table ? table->Find(heroId) : nullptr;
    return record ? ConvertClass::TryParseInt(record->textureId) : -1;
}

void HeroLoadTexture::LoadAnimationTextureAsync(int heroId,
                                                Data::Master::Csv::HeroAnimation animation,
                                                eng::ui::TextureWidget* texture, bool isResetScale,
                                                TextureCallback clientCallback) {
    const int textureId = GetTextureId(heroId);
    // Zero stands for no sheet: the base call refuses numbers below 1, logs a warning and calls
    // back with null. So an unknown hero needs no separate exit.
    const int num = textureId < 0 ? 0 : HeroImageUtility::GetAnimInfoNum(textureId, animation);
    LoadAnimationTextureAsync(heroId, num, texture, isResetScale, std::move(clientCallback));
}

}  // namespace Qel::Domain::Hero
