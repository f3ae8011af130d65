/*
 * Turns a server answer or a master record into a decoration with three skill slots, and keeps
 * owned decorations in a list keyed by deco id. CreateDecoData looks up the master record before
 * BuildSlots copies its effects; the Calc methods then find a slot by skill id and leave parsing
 * and arithmetic to DecoSkill. They return the bonus alone, not origin plus bonus, and 0 when the
 * skill or its condition is missing.
 */
#include "domain/DecoData.h"

#include <cstdio>

#include "domain/MasterTableRef.h"
#include "engine/Log.h"

namespace Qel::Domain::Deco {

namespace {
constexpr int kComboAttackPlus = static_cast<int>(DecoSkillType::ComboAttackPlus);
constexpr int kComboAttackPercent = static_cast<int>(DecoSkillType::ComboAttackPercent);
constexpr int kAttackPlus = static_cast<int>(DecoSkillType::AttackPlus);
constexpr int kAttackPercent = static_cast<int>(DecoSkillType::AttackPercent);
}  // namespace

// Leaves _table null, so nothing here keeps the record alive: the caller must make sure it
// outlives this object.
DecoData::DecoData(const Record& master) : _master(&master), _decoId(master.decoId) {
    BuildSlots();
}

void DecoData::CreateDecoData(int decoId, int status, std::string_view createdAt) {
    _decoId = decoId;
    // The shared table must be stored along with the pointer, because _master points into it.
    _table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDeco();
    _master = _table ? _table->Find(decoId) : nullptr;
    if (!_master)
        eng::Log::Warning("DecoData: deco " + std::to_string(decoId) +
                          " has no master record; held without skills");
    _status = status;
    _createdAt = ParseCreatedAt(createdAt);
    BuildSlots();
}

void DecoData::BuildSlots() {
    if (!_master) {
        // CreateDecoData can run again on a filled object, so slots of the former deco must be
        // cleared here.
        _skillObject1 = _skillObject2 = _skillObject3 = DecoSkillObject();
        return;
    }
    _skillObject1 = {_master->effectId1, _master->effectValue1, _master->effectObject1};
    _skillObject2 = {_master->effectId2, _master->effectValue2, _master->effectObject2};
    _skillObject3 = {_master->effectId3, _master->effectValue3, _master->effectObject3};
}

BinaryDateTime DecoData::ParseCreatedAt(std::string_view text) {
    CivilTime t;
    char s1 = 0, s2 = 0, sep = 0;
    const std::string copy(text);
    int consumed = 0;
    // %n is not counted in the result, so 9 means that all fields and separators were read.
    // Comparing consumed with the size rejects trailing text: "2024/01/05 10:00:00.5" stops at 19
    // of 21 characters.
    if (std::sscanf(copy.c_str(), "%4d%c%2d%c%2d%c%2d:%2d:%2d%n", &t.year, &s1, &t.month, &s2,
                    &t.day, &sep, &t.hour, &t.minute, &t.second, &consumed) == 9 &&
        consumed == static_cast<int>(copy.size()) && s1 == s2 && (s1 == '/' || s1 == '-') &&
        (sep == ' ' || sep == 'T')) {
        if (auto at = DateTimeOffset::FromWallClock(t, 0))
            return BinaryDateTime::FromUnixMillis(at->UnixMillis(), 0);
    }
    // Empty text gives the zero time without a warning; a failed wall-clock conversion also ends
    // up here.
    if (!text.empty()) eng::Log::Warning("DecoData: createdAt is no date: [" + copy + "]");
    return {};
}

const DecoSkillObject* DecoData::FindSkillObject(int skillType) const {
    // The first matching slot wins, so two slots with the same skill do not add up.
    for (const DecoSkillObject* slot : {&_skillObject1, &_skillObject2, &_skillObject3}) {
        if (slot->EffectId() == skillType) return slot;
    }
    return nullptr;
}

float DecoData::CalcSkillValue(int skillType, float originValue) const {
    // An empty slot (id below 1) is never the asked skill.
    if (skillType < 1) return 0.f;
    const DecoSkillObject* slot = FindSkillObject(skillType);
    return slot ? DecoSkill::CalcParcentValue(slot->EffectId(), slot->EffectValue(), originValue)
                : 0.f;
}

float DecoData::CalcSkillValueComboAttack(int comboCount, int skillType, float originValue) const {
    if (skillType != kComboAttackPlus && skillType != kComboAttackPercent) return 0.f;
    const DecoSkillObject* slot = FindSkillObject(skillType);
    // With the value "10_5", a combo of 9 gives 0; a combo of 10 gives 5 for the flat skill, or 10
    // for the percent skill on an origin of 200.
    if (!slot || !DecoSkill::HasSkillConditionsComboAttack(comboCount, slot->EffectValue()))
        return 0.f;
    return DecoSkill::CalcParcentValue(slot->EffectId(), slot->EffectValue(), originValue);
}

float DecoData::CalcSkillValueMonsterAttack(int monsterId, int skillType, float originValue) const {
    if (skillType != kAttackPlus && skillType != kAttackPercent) return 0.f;
    const DecoSkillObject* slot = FindSkillObject(skillType);
    if (!slot || !DecoSkill::HasSkillConditionsMonsterAttack(monsterId, slot->EffectObject()))
        return 0.f;
    return DecoSkill::CalcParcentValue(slot->EffectId(), slot->EffectValue(), originValue);
}

void DecoDataList::UpdateDeco(std::shared_ptr<DecoData> deco) {
    // Lookups dereference entries without a check, so a null must never enter the list.
    if (!deco) return;
    for (auto& held : _decos) {
        if (held->DecoId() == deco->DecoId()) {
            held = std::move(deco);
            return;
        }
    }
    _decos.push_back(std::move(deco));
}

// The returned pointer does not own the deco: a later UpdateDeco with the same id may destroy the
// object unless Share handed it out.
DecoData* DecoDataList::Find(int decoId) const {
    for (const auto& d : _decos) {
        if (d->DecoId() == decoId) return d.get();
    }
    return nullptr;
}

DecoData* DecoDataList::FindByIndex(int index) const {
    return index >= 0 && index < GetDecoNum() ? _decos[static_cast<size_t>(index)].get() : nullptr;
}

std::shared_ptr<DecoData> DecoDataList::Share(int index) const {
    return index >= 0 && index < GetDecoNum() ? _decos[static_cast<size_t>(index)] : nullptr;
}

DecoData* DecoDataList::GetSettingDeco() const {
    for (const auto& d : _decos) {
        if (d->IsSettingDeco()) return d.get();
    }
    return nullptr;
}

}  // namespace Qel::Domain::Deco
