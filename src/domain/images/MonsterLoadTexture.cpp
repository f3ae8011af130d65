/*
 * Supplies the shared entity loader with the monster's names, cache sizes and file-name functions,
 * and adds the look-ups particular to monsters. A monster id is first turned into a texture id
 * through the master table, and that id names bundle and file. An animation becomes a sheet number
 * for the base class's numbered overload, while the skill picture is queued directly.
 */
#include "domain/images/MonsterLoadTexture.h"

#include "core/ConvertClass.h"
#include "domain/MonsterImageUtility.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"

namespace Qel::Domain::Monster {

using Core::EntityImageNames;
using Core::EntityTextureLoad;

// The settings are matched by position. The two capacities, 20 portraits and 10 sheets, stand side
// by side with the same type, so swapping them would still compile.
MonsterLoadTexture::MonsterLoadTexture()
    : EntityLoadTexture({"MonsterLoadTexture", "monster", "monster_image", "monster_anim/",
                         kPortraitCache, kSheetCache, &EntityImageNames::MonsterFileName,
                         &EntityImageNames::MonsterSheetName}) {}

// The result is -1 both when the table is absent and when it has no such monster; callers test for
// below zero. The record's texture id goes through a parse to become a number.
int MonsterLoadTexture::GetTextureId(int monsterId) const {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonster();
    const auto* record = table ? table->Find(monsterId) : nullptr;
    return record ? ConvertClass::TryParseInt(record->textureId) : -1;
}

// Takes a texture id, not a monster id, and one that has already passed the below-zero test.
std::string MonsterLoadTexture::SkillBundleName(int textureId) const {
    return EntityImageNames::BundleName(_skillImageAssetBundlePath,
                                        EntityImageNames::Padded(textureId, 7));
}

void MonsterLoadTexture::LoadAnimationTextureAsync(int monsterId,
                                                   Data::Master::Csv::MonsterAnimation animation,
                                                   eng::ui::TextureWidget* texture,
                                                   bool isResetScale,
                                                   TextureCallback clientCallback) {
    const int textureId = GetTextureId(monsterId);
    // Without a texture id the animation table is not asked and sheet number 0 goes on to the
    // numbered overload, which then answers the callback. That overload is visible here through
    // the using declaration in the class.
    const int num = textureId < 0 ? 0 : MonsterImageUtility::GetAnimInfoNum(textureId, animation);
    LoadAnimationTextureAsync(monsterId, num, texture, isResetScale, std::move(clientCallback));
}

void MonsterLoadTexture::LoadSkillTextureAsync(int monsterId, eng::ui::TextureWidget* texture,
                                               bool isResetScale, TextureCallback clientCallback) {
    const int textureId = GetTextureId(monsterId);
    if (textureId < 0) return NoImage(monsterId, clientCallback);
    // The final null is the cache-entry callback: skill pictures are entered in no cache from
    // here, so each call queues a load of its own.
    EntityTextureLoad::LoadAsync(SkillBundleName(textureId),
                                 EntityImageNames::MonsterFileName(textureId), texture,
                                 isResetScale, std::move(clientCallback), nullptr);
}

}  // namespace Qel::Domain::Monster
