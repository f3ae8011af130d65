/*
 * Fills a SkillEffect by copying master values through a skill entity, either the one given or the
 * one the global holder supplies. After construction the effect no longer needs the entity.
 */
#include "domain/SkillEffect.h"

#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"

namespace Qel::Domain::Skill {

namespace {
const Monster::MonsterSkillEntity& SkillEntity() {
    // A holder not yet initialised has no skills: read through an empty entity then.
    static const Monster::MonsterSkillEntity empty;
    const auto* entity = Core::GlobalData::Instance().MonsterSkillEntity();
    return entity ? *entity : empty;
}
}  // namespace

SkillEffect::SkillEffect(int skillID, int num) : SkillEffect(SkillEntity(), skillID, num) {}

// Id, value, rate and target depend on the effect slot num; time, ranges and group are read by
// skill alone, so the effects of one skill share them.
SkillEffect::SkillEffect(const Monster::MonsterSkillEntity& entity, int skillID, int num)
    : _effectID(std::to_string(entity.GetEffectID(skillID, num))),
      _effectValue(entity.GetEffectValue(skillID, num)),
      _effectRate(entity.GetEffectRate(skillID, num)),
      _effectTime(static_cast<float>(entity.GetEffectTime(skillID))),
      _target(entity.GetTarget(skillID, num)),
      _rangeVertical(entity.GetRangeVertical(skillID)),
      _rangeHorizontal(entity.GetRangeHorizontal(skillID)),
      _group(entity.GetGroup(skillID)) {}

}  // namespace Qel::Domain::Skill
