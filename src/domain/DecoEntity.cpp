/*
 * Answers questions about decorations from two sources: names and details from the master table,
 * skill bonuses from the owned deco that is currently set. Each bonus method fetches the set deco
 * anew, so a list update takes effect on the next call. A missing table, record or set deco gives
 * null, an empty string or 0.
 */
#include "domain/DecoEntity.h"

namespace Qel::Domain::Deco {

const Data::Master::Csv::MasterCsvDecoRecord* DecoEntity::FindFromMaster(int id) const {
    const auto* table = _masterCsvDeco.Get();
    return table ? table->Find(id) : nullptr;
}

std::string DecoEntity::GetName(int id) const {
    const auto* r = FindFromMaster(id);
    return r ? r->decoName.str() : std::string();
}

std::string DecoEntity::GetDetail(int id) const {
    const auto* r = FindFromMaster(id);
    return r ? r->detail.str() : std::string();
}

float DecoEntity::GetSettingDecoSkillValue(int skillType, float originValue) const {
    const DecoData* set = _decos.GetSettingDeco();
    return set ? set->CalcSkillValue(skillType, originValue) : 0.f;
}

float DecoEntity::GetSettingDecoComboAttackSkillValue(int comboCount, float originValue) const {
    const DecoData* set = _decos.GetSettingDeco();
    if (!set) return 0.f;
    // Both parts are taken from the same originValue, so the percentage does not include the flat
    // bonus. Slots "10_10" (flat) and "10_5" (percent) at combo 10 with origin 200 give 10 + 10 =
    // 20.
    return set->CalcSkillValueComboAttack(
               comboCount, static_cast<int>(DecoSkillType::ComboAttackPlus), originValue) +
           set->CalcSkillValueComboAttack(
               comboCount, static_cast<int>(DecoSkillType::ComboAttackPercent), originValue);
}

float DecoEntity::GetSettingDecoMonsterAttackSkillValue(int monsterId, float originValue) const {
    const DecoData* set = _decos.GetSettingDeco();
    if (!set) return 0.f;
    return set->CalcSkillValueMonsterAttack(monsterId, static_cast<int>(DecoSkillType::AttackPlus),
                                            originValue) +
           set->CalcSkillValueMonsterAttack(
               monsterId, static_cast<int>(DecoSkillType::AttackPercent), originValue);
}

}  // namespace Qel::Domain::Deco
