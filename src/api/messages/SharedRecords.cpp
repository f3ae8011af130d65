/*
 * Looks up what the shared records do not carry themselves. A monster getter parses the record's
 * monster id, finds its master row and returns one column or a default. Skill getters take a
 * second step, from the skill id in that row to the skill table. Item getters hand kind and id to
 * ItemKindUtility. No result is stored in the record, so each call repeats its lookups.
 */
#include "api/messages/SharedRecords.h"

#include "domain/ItemKindUtility.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterSkill.h"

namespace Qel::API::ResponseParam {
namespace {

using Data::Master::Csv::MasterCsvManager;
using Data::Master::Csv::MasterCsvMonsterRecord;
using Data::Master::Csv::MasterCsvMonsterSkillRecord;

const std::string kNoSkillName = "なし";

// Null both when the table is not available and when it lacks the id; callers cannot tell these
// apart and must test the result.
const MasterCsvMonsterRecord* MonsterMaster(int id) {
    auto table = MasterCsvManager::Instance().MasterCsvMonster();
    return table ? table->Find(id) : nullptr;
}

const MasterCsvMonsterSkillRecord* SkillMaster(int id) {
    auto table = MasterCsvManager::Instance().MasterCsvMonsterSkill();
    return table ? table->Find(id) : nullptr;
}

// The type of none comes from what read returns, so a plain 0 or an empty string converts to it.
// read runs only when a row exists.
template <class F>
auto FromMonster(const MonsterListClass& m, F read,
                 decltype(read(std::declval<const MasterCsvMonsterRecord&>())) none) {
    const MasterCsvMonsterRecord* r = MonsterMaster(m.GetID());
    return r ? read(*r) : none;
}

// Two different misses: an id below 1 gives "なし", a positive id without a row gives empty text. A
// monster missing from its table yields skill id 0, so its skill name is "なし" too.
std::string SkillName(int skillId) {
    if (skillId < 1) return kNoSkillName;
    const auto* s = SkillMaster(skillId);
    return s ? s->skillName.str() : std::string();
}

std::string SkillText(int skillId) {
    if (skillId < 1) return {};
    const auto* s = SkillMaster(skillId);
    return s ? s->skillText.str() : std::string();
}

}  // namespace

std::string MonsterListClass::GetName() const {
    return FromMonster(
        *this, [](const auto& r) { return r.monsterName; }, std::string());
}
int MonsterListClass::GetCost() const {
    return FromMonster(
        *this, [](const auto& r) { return r.cost; }, 0);
}
int MonsterListClass::GetRarity() const {
    return FromMonster(
        *this, [](const auto& r) { return r.rarity; }, 0);
}
int MonsterListClass::GetEvolutionCurrent() const {
    return FromMonster(
        *this, [](const auto& r) { return r.evolutionCurrent; }, 0);
}
int MonsterListClass::GetEvolutionMax() const {
    return FromMonster(
        *this, [](const auto& r) { return r.evolutionMax; }, 0);
}
std::string MonsterListClass::GetTextureId() const {
    return FromMonster(
        *this, [](const auto& r) { return r.textureId; }, std::string());
}
int MonsterListClass::GetAttribute() const {
    // The table counts attributes from 1, so 1 to 3 become 0 to 2. An unknown monster also gives
    // 0, the same as attribute 1.
    return FromMonster(
        *this, [](const auto& r) { return r.attribute - 1; }, 0);
}
int MonsterListClass::GetSkillID() const {
    return FromMonster(
        *this, [](const auto& r) { return r.activeSkillID; }, 0);
}
int MonsterListClass::GetPSkillID() const {
    return FromMonster(
        *this, [](const auto& r) { return r.passiveSkillID; }, 0);
}
std::string MonsterListClass::GetSkillName() const {
    return SkillName(GetSkillID());
}
std::string MonsterListClass::GetPSkillName() const {
    return SkillName(GetPSkillID());
}
std::string MonsterListClass::GetSkillText() const {
    return SkillText(GetSkillID());
}
std::string MonsterListClass::GetPSkillText() const {
    return SkillText(GetPSkillID());
}
int MonsterListClass::GetSkillLv() const {
    return GetSkillID() < 1 ? 0 : Get::Int(skilllv);
}
int MonsterListClass::GetSkillTurn() const {
    const int id = GetSkillID();
    if (id < 1) return 0;
    // The turn count of the skill's first level, as the skill entity reads it.
    const auto* s = SkillMaster(id);
    // The record's skilllv plays no part: "1" and "5" give the same count.
    return s ? s->GetTurn(1) : 0;
}

std::string GetItemListClass::GetItemName() const {
    // The cast checks nothing: a missing or unreadable itemkind goes in as kind 0.
    return Scripts::Domain::ItemKind::ItemKindUtility::GetItemName(
        static_cast<ItemKindID>(GetItemKind()), GetItemID());
}
int GetItemListClass::GetStar() const {
    return Scripts::Domain::ItemKind::ItemKindUtility::GetItemStar(
        static_cast<ItemKindID>(GetItemKind()), GetItemID());
}
std::string SendPresentItemListClass::GetItemName() const {
    return Scripts::Domain::ItemKind::ItemKindUtility::GetItemName(
        static_cast<ItemKindID>(GetItemKind()), GetItemID());
}

}  // namespace Qel::API::ResponseParam
