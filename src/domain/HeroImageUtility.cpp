/*
 * Answers each question by fetching the table row anew through Row, then picking an animation's
 * block and one number in it by offset. Nothing is kept between calls. A missing table, row or
 * block ends the chain early with 0, a zero vector or no file name.
 */
#include "domain/HeroImageUtility.h"

#include "masterdata/MasterCsvHeroImage.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Hero {

namespace {
const Data::Master::Csv::MasterCsvHeroImageRecord* Row(int textureId) {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHeroImage();
    return table ? table->Find(textureId) : nullptr;
}
}  // namespace

int HeroImageUtility::GetAnimInfo(int textureId, int animType, int offset) {
    const auto* r = Row(textureId);
    const auto* info = r ? r->GetAnimationInfo(animType) : nullptr;
    return info ? info->Get(offset) : 0;
}

int HeroImageUtility::GetAnimNum(int textureId, int animType, int offset) {
    const auto* r = Row(textureId);
    const auto* value = r ? r->GetAnimationValue(animType) : nullptr;
    return value ? value->Get(offset) : 0;
}

int HeroImageUtility::GetAnimInfoMaxNum(int textureId) {
    const auto* r = Row(textureId);
    if (!r) return 0;
    int most = 0;
    // The search starts at 0, so sheet numbers 1, 3 and 2 give 3, and animations without an info
    // block are passed over.
    for (int a = 0; a < Data::Master::Csv::HeroAnimationMax; ++a)
        if (const auto* info = r->GetAnimationInfo(a); info && info->no > most) most = info->no;
    return most;
}

// No value means that the row was not found; a known row's name is returned even when it is
// "none".
std::optional<std::string> HeroImageUtility::GetEffectFileName(int textureId) {
    const auto* r = Row(textureId);
    if (!r) return std::nullopt;
    return r->effFileName;
}

bool HeroImageUtility::HasAttackEffect(int textureId) {
    const auto file = GetEffectFileName(textureId);
    return file && *file != "none";
}

int HeroImageUtility::GetEffectAnimNum(int textureId, int effectType, int offset) {
    const auto* r = Row(textureId);
    if (!r) return 0;
    // Any effectType other than AttackEffectV reads the horizontal values.
    return (effectType == AttackEffectV ? r->attackEffDownValue : r->attackEffHorizontalValue)
        .Get(offset);
}

eng::Vec2 HeroImageUtility::GetEffectAnimOffestDown(int textureId) {
    const auto* r = Row(textureId);
    if (!r) return {};
    return {static_cast<float>(r->attackEffDownOffsetX),
            static_cast<float>(r->attackEffDownOffsetY + 1)};
}

eng::Vec2 HeroImageUtility::GetEffectAnimOffsetHorizontal(int textureId) {
    const auto* r = Row(textureId);
    if (!r) return {};
    return {static_cast<float>(r->attackEffHorizontalOffsetX),
            static_cast<float>(r->attackEffHorizontalOffsetY + 1)};
}

int HeroImageUtility::GetEffectAnimTiming(int textureId, int down) {
    const auto* r = Row(textureId);
    if (!r) return 0;
    // Only 1, the value of AttackEffectV, selects the downward timing; any other number reads the
    // horizontal one.
    return down == 1 ? r->attackEffDownPlayTiming : r->attackEffHorizontalPlayTiming;
}

}  // namespace Qel::Domain::Hero
