/*
 * Answers battle and screen questions about the equipped skills from the MonsterSkillEntity held
 * by GlobalData, keeping no state of its own. Block-level questions about an effect meet in
 * GetSkillEffect, which picks the block's active or passive skill and searches it by effect id;
 * the small getters turn its null into 0 or an empty text. GetMaxSkillLv goes by skill id to the
 * master instead. Both icon functions reduce their input to two yes/no answers and share IconOf.
 */
#include "domain/MonsterSkillUtility.h"

#include <cmath>

#include "core/assets/PuzzleTextResource.h"
#include "domain/BlockType.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillData.h"
#include "domain/MonsterSkillEntity.h"

namespace Qel::Domain::Monster {

namespace {
// May be null while the holder has no entity, so each caller tests it before use.
const MonsterSkillEntity* Skills() {
    return Core::GlobalData::Instance().MonsterSkillEntity();
}

// The icon of a passive effect id; the two ids whose icon depends on a number take it
// already decided.
std::string IconOf(std::string_view id, bool walkTimeNegative, bool frequencyRaised) {
    if (id == MonsterSkillData::SKILL_EFFECT_EXTENSION_FALL_BLOCK) return "skill_icon_01";
    if (id == MonsterSkillData::SKILL_EFFECT_MONSTER_ATTRIBUTE_POWER_UP) return "skill_icon_02";
    if (id == MonsterSkillData::SKILL_EFFECT_HERO_DEFENSE_DOWN) return "skill_icon_03";
    if (id == MonsterSkillData::SKILL_EFFECT_COMBO_FEVER) return "skill_icon_04";
    if (id == MonsterSkillData::SKILL_EFFECT_HERO_WALK_TIME)
        return walkTimeNegative ? "skill_icon_06" : "skill_icon_05";
    if (id == MonsterSkillData::SKILL_EFFECT_SKILL_TURN) return "skill_icon_07";
    if (id == MonsterSkillData::SKILL_EFFECT_LOWER_ATTACK_FREQUENCY)
        return frequencyRaised ? "skill_icon_08" : "skill_icon_09";
    // A passive effect without an icon gives an empty name, which the caller has to expect.
    return std::string();
}
}  // namespace

int MonsterSkillUtility::GetSkillTurnCount(int blockType) {
    const MonsterSkillEntity* entity = Skills();
    if (!entity || !IsMonsterBlockLevel(blockType)) return 0;
    const Skill::SkillInfo* info = entity->GetBlockTypeActiveSkillInfo(blockType);
    return info ? info->GetTurnCount(entity->GetBlockTypeSkillLevel(blockType)) : 0;
}

// Finds the level with the lowest turn count, and the highest such level on a tie. Counts 8, 7, 7,
// 0 for levels 1 to 4 give 3: level 3 equals the best of 7 and replaces level 2, and 0 is skipped.
// An id the master lacks reads 0 throughout and so gives 0.
int MonsterSkillUtility::GetMaxSkillLv(int id) {
    const MonsterSkillEntity* entity = Skills();
    if (!entity) return 0;
    int best = 100;
    int result = 0;
    for (int lv = 1; lv <= MonsterSkillData::MAX_SKILL_LV; ++lv) {
        const int c = entity->GetTurnCount(id, lv);
        if (c >= 1 && c <= best) {
            best = c;
            result = lv;
        }
    }
    return result;
}

// Null means no entity, a type other than active or passive, no skill on the block, or a skill
// without this effect.
const Skill::SkillEffect* MonsterSkillUtility::GetSkillEffect(int blockLevel,
                                                              std::string_view effectID, int type) {
    const MonsterSkillEntity* entity = Skills();
    if (!entity) return nullptr;
    const Skill::SkillInfo* info =
        type == MonsterSkillData::Passive  ? entity->GetBlockTypePassiveSkillInfo(blockLevel)
        : type == MonsterSkillData::Active ? entity->GetBlockTypeActiveSkillInfo(blockLevel)
                                           : nullptr;
    return info ? info->GetSkillEffect(effectID) : nullptr;
}

// A 0 here can be a real value or a missing effect; call GetSkillEffect where the difference
// matters.
float MonsterSkillUtility::GetEffectValue(int eBlockType, std::string_view effectID, int type) {
    const auto* e = GetSkillEffect(eBlockType, effectID, type);
    return e ? e->GetEffectValue() : 0.0f;
}
float MonsterSkillUtility::GetEffectRate(int eBlockType, std::string_view effectID, int type) {
    const auto* e = GetSkillEffect(eBlockType, effectID, type);
    return e ? e->GetEffectRate() : 0.0f;
}
float MonsterSkillUtility::GetEffectTime(int eBlockType, std::string_view effectID, int type) {
    const auto* e = GetSkillEffect(eBlockType, effectID, type);
    return e ? e->GetEffectTime() : 0.0f;
}
std::string MonsterSkillUtility::GetTarget(int eBlockType, std::string_view effectID, int type) {
    const auto* e = GetSkillEffect(eBlockType, effectID, type);
    return e ? e->GetTarget() : std::string();
}
int MonsterSkillUtility::GetRangeVertical(int eBlockType, std::string_view effectID, int type) {
    const auto* e = GetSkillEffect(eBlockType, effectID, type);
    return e ? e->GetRangeVertical() : 0;
}
int MonsterSkillUtility::GetRangeHorizontal(int eBlockType, std::string_view effectID, int type) {
    const auto* e = GetSkillEffect(eBlockType, effectID, type);
    return e ? e->GetRangeHorizontal() : 0;
}
int MonsterSkillUtility::GetGroup(int eBlockType, std::string_view effectID, int type) {
    const auto* e = GetSkillEffect(eBlockType, effectID, type);
    return e ? e->GetGroup() : 0;
}

bool MonsterSkillUtility::IsSameTargetName(int block, std::string_view effectID, int type,
                                           int textID) {
    const PuzzleTextResource* text = PuzzleTextResource::Instance();
    if (!text) return false;
    // Compares exact text, so the target column and the game text must be spelled alike.
    return GetTarget(block, effectID, type) == text->Get(textID);
}

std::string MonsterSkillUtility::GetPassiveIconName(std::string_view id, int block) {
    const float walkTime = GetEffectTime(block, MonsterSkillData::SKILL_EFFECT_HERO_WALK_TIME,
                                         MonsterSkillData::Passive);
    const auto* frequency = GetSkillEffect(
        block, MonsterSkillData::SKILL_EFFECT_LOWER_ATTACK_FREQUENCY, MonsterSkillData::Passive);
    // The value is cut to a whole number first, so 0.5 does not count as raised.
    const bool raised = frequency && static_cast<int>(frequency->GetEffectValue()) > 0;
    // Rounding up means a walk time counts as negative from -1 downwards: -0.5 becomes -0 and
    // keeps skill_icon_05, while -1.0 gives skill_icon_06.
    return IconOf(id, std::ceil(walkTime) < 0.0f, raised);
}

// One number serves both tests, as IconOf reads only the answer belonging to the id. Here a
// positive fraction is enough to count as raised.
std::string MonsterSkillUtility::GetPassiveIconName(std::string_view skillID, float value) {
    return IconOf(skillID, std::ceil(value) < 0.0f, value > 0.0f);
}

}  // namespace Qel::Domain::Monster
