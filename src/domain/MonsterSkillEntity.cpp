/*
 * Reads single columns of a skill's master row, looking the row up anew on each call. An unknown
 * skill, or a table that is not there, reads as 0 or the empty text. The effect getters also take
 * a slot number from 0 to 2 and check it first, so for the numeric ones -1 means a wrong slot and
 * 0 an unknown skill or a stored 0.
 */
#include "domain/MonsterSkillEntity.h"

namespace Qel::Domain::Monster {

namespace {
using SkillMasterRow = MonsterSkillEntity::MasterRecord;
bool IsEffectNum(int num) {
    return num >= 0 && num < 3;
}
}  // namespace

// The alias stands in for MasterRecord because a return type written before the class name is
// outside the class's scope.
const SkillMasterRow* MonsterSkillEntity::Find(int id) const {
    const auto* table = _masterCsvMonsterSkill.Get();
    return table ? table->Find(id) : nullptr;
}

int MonsterSkillEntity::GetDataNum() const {
    const auto* table = _masterCsvMonsterSkill.Get();
    return table ? table->GetDataNum() : 0;
}

int MonsterSkillEntity::GetSkillType(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->skillType : 0;
}
std::string MonsterSkillEntity::GetSkillName(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->skillName.str() : std::string();
}
std::string MonsterSkillEntity::GetSkillText(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->skillText.str() : std::string();
}
std::string MonsterSkillEntity::GetClient(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->client.str() : std::string();
}

int MonsterSkillEntity::GetEffectID(int id, int num) const {
    if (!IsEffectNum(num)) return -1;
    const SkillMasterRow* r = Find(id);
    if (!r) return 0;
    // Slots count from 0 but the columns from 1: num 0 reads effectID1 and num 2 reads effectID3.
    // The check above keeps the index inside the array.
    const int ids[] = {r->effectID1, r->effectID2, r->effectID3};
    return ids[num];
}

float MonsterSkillEntity::GetEffectValue(int id, int num) const {
    if (!IsEffectNum(num)) return -1.0f;
    const SkillMasterRow* r = Find(id);
    if (!r) return 0.0f;
    const float values[] = {r->effectValue1, r->effectValue2, r->effectValue3};
    return values[num];
}

float MonsterSkillEntity::GetEffectRate(int id, int num) const {
    if (!IsEffectNum(num)) return -1.0f;
    const SkillMasterRow* r = Find(id);
    if (!r) return 0.0f;
    const float rates[] = {r->effectRate1, r->effectRate2, r->effectRate3};
    return rates[num];
}

// Unlike the numeric getters, a wrong slot and an unknown skill give the same answer here, the
// empty text.
std::string MonsterSkillEntity::GetTarget(int id, int num) const {
    const SkillMasterRow* r = IsEffectNum(num) ? Find(id) : nullptr;
    if (!r) return std::string();
    // Pointers are collected so that only the chosen text is converted to a string.
    const Data::Master::Csv::MasterText* targets[] = {&r->target1, &r->target2, &r->target3};
    return *targets[num];
}

// Time, ranges and group are stored once per skill rather than per effect, hence no slot number.
int MonsterSkillEntity::GetEffectTime(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->effectTime : 0;
}
int MonsterSkillEntity::GetRangeVertical(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->rangeVertical : 0;
}
int MonsterSkillEntity::GetRangeHorizontal(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->rangeHorizontal : 0;
}
int MonsterSkillEntity::GetGroup(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->group : 0;
}

// The level is checked before the row: level 0 or 11 gives kNoTurnCount even for an unknown skill,
// while level 1 to 10 of an unknown skill gives 0.
int MonsterSkillEntity::GetTurnCount(int id, int lv) const {
    if (lv < 1 || lv > MonsterSkillData::MAX_SKILL_LV) return kNoTurnCount;
    const SkillMasterRow* r = Find(id);
    return r ? r->GetTurn(lv) : 0;
}

int MonsterSkillEntity::GetPatternID(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->patternID : 0;
}
int MonsterSkillEntity::GetMaterialExp(int id) const {
    const SkillMasterRow* r = Find(id);
    return r ? r->materialExp : 0;
}

}  // namespace Qel::Domain::Monster
