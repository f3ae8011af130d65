/*
 * Copies one skill out of the skill entity into a SkillInfo, including its turn counts and
 * effects, so that later reads need no master access. Initialize can be run again for another
 * skill, since it overwrites every field.
 */
#include "domain/SkillInfo.h"

#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"

namespace Qel::Domain::Skill {

void SkillInfo::Initialize(int skillID) {
    static const Monster::MonsterSkillEntity empty;
    const auto* entity = Core::GlobalData::Instance().MonsterSkillEntity();
    // Without a global entity the skill is still initialised, from an empty one, so no values of
    // an earlier skill remain.
    Initialize(entity ? *entity : empty, skillID);
}

void SkillInfo::Initialize(const Monster::MonsterSkillEntity& entity, int skillID) {
    _skillID = skillID;
    _client = entity.GetClient(skillID);
    _skillName = entity.GetSkillName(skillID);
    _skillText = entity.GetSkillText(skillID);
    _skillType = entity.GetSkillType(skillID);
    // Not taken from the entity; the reset clears whatever an earlier use left.
    _directID = -1;
    // Levels count from 1 and the array from 0: the count for level 3 sits at index 2, which
    // GetTurnCount undoes with level - 1.
    for (int i = 0; i < Monster::MonsterSkillData::MAX_SKILL_LV; ++i)
        _turnCount[static_cast<size_t>(i)] = entity.GetTurnCount(skillID, i + 1);
    for (int n = 0; n < Monster::MonsterSkillData::SKILL_EFFECT_NUM; ++n)
        _skillEffects[static_cast<size_t>(n)] = SkillEffect(entity, skillID, n);
}

int SkillInfo::GetTurnCount(int level) const {
    if (level < 1 || level > Monster::MonsterSkillData::MAX_SKILL_LV) return 0;
    return _turnCount[static_cast<size_t>(level - 1)];
}

// The pointer refers into this object, so a later Initialize changes the effect behind it.
const SkillEffect* SkillInfo::GetSkillEffect(int index) const {
    if (index < 0 || index >= Monster::MonsterSkillData::SKILL_EFFECT_NUM) return nullptr;
    return &_skillEffects[static_cast<size_t>(index)];
}

const SkillEffect* SkillInfo::GetSkillEffect(std::string_view effectID) const {
    for (const auto& effect : _skillEffects)
        if (effect.GetEffectID() == effectID) return &effect;
    return nullptr;
}

}  // namespace Qel::Domain::Skill
