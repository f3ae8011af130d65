/*
 * Answers questions about a monster, its skills and its evolution line from master data. The
 * monster getters look the row up by id on each call and store nothing, and they fall back to 0,
 * an empty text or the "no skill" name when the table or row is missing. The evolution types work
 * the other way: CollectionMonsterEvolveBase reads the table once and copies each row into a
 * CollectionMonsterEvolve, which in turn builds one destination with its needed baits and heroes
 * for each route.
 */
#include "monster_room/books/CollectionMonster.h"

#include <algorithm>

#include "domain/GlobalData.h"
#include "domain/MonsterSkillUtility.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterEvolution.h"

namespace Qel::Domain::Collection {

namespace {
using Data::Master::Csv::MasterCsvManager;
using Data::Master::Csv::MasterCsvMonsterEvolutionRecord;

// The entity can be null, so callers test it before use; the same goes for Skills.
const Monster::MonsterEntity* Monsters() { return Core::GlobalData::Instance().MonsterEntity(); }
const Monster::MonsterSkillEntity* Skills() {
    return Core::GlobalData::Instance().MonsterSkillEntity();
}
// Joins the two ways to fail, no table and no row, into one null, so getters need a single test.
const Monster::MonsterEntity::MasterRecord* RecordOf(int id) {
    const auto* monsters = Monsters();
    return monsters ? monsters->FindFromMaster(id) : nullptr;
}
// Ids below 1 mean no skill. The constant returned here is what the book page compares with to
// blank the skill's level and turns.
std::string SkillName(int skillId) {
    const auto* skills = Skills();
    return skillId < 1 || !skills ? CollectionMonsterClass::kNoSkillName
                                  : skills->GetSkillName(skillId);
}
std::string SkillText(int skillId) {
    const auto* skills = Skills();
    return skillId < 1 || !skills ? std::string() : skills->GetSkillText(skillId);
}
}  // namespace

// The root counts as a line only if the row has a diagram; a row without one gives kNoLine, just
// like a missing row.
int CollectionMonsterClass::BaseIdOf(int monsterId) {
    auto table = MasterCsvManager::Instance().MasterCsvMonsterEvolution();
    const MasterCsvMonsterEvolutionRecord* r = table ? table->Find(monsterId) : nullptr;
    return r && r->HasEvolutionDiagram() ? r->rootId1 : kNoLine;
}

// The master's number wins; the stored one serves only when the row is missing.
int CollectionMonsterClass::GetSortNo() const {
    const auto* r = RecordOf(_monsterId);
    return r ? r->no : _sortNo;
}
std::string CollectionMonsterClass::GetName() const {
    const auto* monsters = Monsters();
    return monsters ? monsters->GetMonsterName(_monsterId) : std::string();
}
int CollectionMonsterClass::GetRarity() const {
    const auto* r = RecordOf(_monsterId);
    return r ? r->rarity : 0;
}
// Shifts the master's count from 1 to a count from 0: a stored 1 becomes 0, which is also the
// answer for a missing row.
int CollectionMonsterClass::GetAttribute() const {
    const auto* r = RecordOf(_monsterId);
    return r ? r->attribute - 1 : 0;
}
std::string CollectionMonsterClass::GetBookText() const {
    const auto* r = RecordOf(_monsterId);
    return r ? std::string(r->text) : std::string();
}
int CollectionMonsterClass::GetEvolutionCurrent() const {
    const auto* r = RecordOf(_monsterId);
    return r ? r->evolutionCurrent : 0;
}
int CollectionMonsterClass::GetEvolutionMax() const {
    const auto* r = RecordOf(_monsterId);
    return r ? r->evolutionMax : 0;
}
int CollectionMonsterClass::GetTextureId() const {
    const auto* monsters = Monsters();
    return monsters ? monsters->GetTextureId(_monsterId) : 0;
}
int CollectionMonsterClass::GetSkillID() const {
    const auto* r = RecordOf(_monsterId);
    return r ? r->activeSkillID : 0;
}
int CollectionMonsterClass::GetPSkillID() const {
    const auto* r = RecordOf(_monsterId);
    return r ? r->passiveSkillID : 0;
}
std::string CollectionMonsterClass::GetSkillName() const { return SkillName(GetSkillID()); }
std::string CollectionMonsterClass::GetSkillText() const { return SkillText(GetSkillID()); }
std::string CollectionMonsterClass::GetPSkillName() const { return SkillName(GetPSkillID()); }
std::string CollectionMonsterClass::GetPSkillText() const { return SkillText(GetPSkillID()); }

// Skips the lookup and gives 0 when there is no active skill.
int CollectionMonsterClass::GetMaxSkillLv() const {
    const int id = GetSkillID();
    return id < 1 ? 0 : Monster::MonsterSkillUtility::GetMaxSkillLv(id);
}
// The count at skill level 1; GetSkillTurnMax asks the same question at the skill's highest level.
int CollectionMonsterClass::GetSkillTurn() const {
    const int id = GetSkillID();
    const auto* skills = Skills();
    return id < 1 || !skills ? 0 : skills->GetTurnCount(id, 1);
}
int CollectionMonsterClass::GetSkillTurnMax() const {
    const int id = GetSkillID();
    const auto* skills = Skills();
    return id < 1 || !skills
               ? 0
               : skills->GetTurnCount(id, Monster::MonsterSkillUtility::GetMaxSkillLv(id));
}
// Reads the passive skill, unlike the turn and level getters above, which use the active one. A
// negative id from the table is raised to 0, so callers see 0 for "no effect"; GetSkillEffectValue
// does the same with its value.
int CollectionMonsterClass::GetSkillEffectID(int index) const {
    const int id = GetPSkillID();
    const auto* skills = Skills();
    return id < 1 || !skills ? 0 : std::max(0, skills->GetEffectID(id, index));
}
float CollectionMonsterClass::GetSkillEffectValue(int index) const {
    const int id = GetPSkillID();
    const auto* skills = Skills();
    return id < 1 || !skills ? 0.f : std::max(0.f, skills->GetEffectValue(id, index));
}

int CollectionMonsterEvolveNeedHero::GetLv() const {
    const auto* heroes = Core::GlobalData::Instance().HeroEntity();
    return heroes ? heroes->GetLv(_heroId) : 0;
}
std::string CollectionMonsterEvolveNeedHero::GetTextureId() const {
    const auto* heroes = Core::GlobalData::Instance().HeroEntity();
    return heroes ? heroes->GetTextureId(_heroId) : std::string();
}

// A bait missing from the table ranks 0.
int CollectionMonsterEvolveNeedItem::GetRank() const {
    auto table = MasterCsvManager::Instance().MasterCsvBait();
    const auto* r = table ? table->Find(_baitId) : nullptr;
    return r ? r->rank : 0;
}

// Negative ids are unused slots and are dropped, while 0 is kept. Baits {5, -1, 8} become two
// needs, 5 and 8, so a position in the list isn't the slot number in the row.
CollectionMonsterEvolveDestination::CollectionMonsterEvolveDestination(
    int monsterId, const std::vector<int>& baitIds, const std::vector<int>& heroIds)
    : _monsterId(monsterId) {
    for (int id : baitIds)
        if (id >= 0) _needBaits.emplace_back(id);
    for (int id : heroIds)
        if (id >= 0) _needHeros.emplace_back(id);
}

CollectionMonsterEvolve::CollectionMonsterEvolve(const MasterCsvMonsterEvolutionRecord& r)
    : _monsterId(r.baseId), _prevIds{r.prevId1, r.prevId2} {
    // Adds a destination for each route, even one that leads to no monster, so a destination's
    // index equals its route's index.
    for (const auto& route : r.routes)
        AddEvolveDestination(route.evoId, {route.baitId.begin(), route.baitId.end()},
                             {route.heroId.begin(), route.heroId.end()});
}

// Index 0 is prevId1 and 1 is prevId2; any other index gives 0.
int CollectionMonsterEvolve::GetPrevId(int index) const {
    return index >= 0 && index < static_cast<int>(_prevIds.size())
               ? _prevIds[static_cast<size_t>(index)]
               : 0;
}

// The pointer leads into the vector, so a later AddEvolveDestination may invalidate it.
const CollectionMonsterEvolveDestination* CollectionMonsterEvolve::GetDestination(int index) const {
    return index >= 0 && index < static_cast<int>(_destinations.size())
               ? &_destinations[static_cast<size_t>(index)]
               : nullptr;
}

// Counts real destinations only, since empty routes are stored too: three routes of which two hold
// kNoMonster give 1.
int CollectionMonsterEvolve::GetEvolveBranch() const {
    return static_cast<int>(std::count_if(_destinations.begin(), _destinations.end(),
                                          [](const auto& d) { return d.MonsterId() != kNoMonster; }));
}

void CollectionMonsterEvolve::AddEvolveDestination(int monsterId, const std::vector<int>& baitIds,
                                                   const std::vector<int>& heroIds) {
    _destinations.emplace_back(monsterId, baitIds, heroIds);
}

// An id without a row leaves the line empty and the base id at its default.
CollectionMonsterEvolveBase::CollectionMonsterEvolveBase(int monsterId)
    : _masterEvolution(MasterCsvManager::Instance().MasterCsvMonsterEvolution()) {
    const auto* table = _masterEvolution.get();
    const MasterCsvMonsterEvolutionRecord* start = table ? table->Find(monsterId) : nullptr;
    if (!start) return;
    _baseId = start->rootId1;
    // The table's walk ends on loops and missing rows; a monster of no diagram is its own line.
    std::vector<const MasterCsvMonsterEvolutionRecord*> rows = table->GetEvolutionDiagram(monsterId);
    // Keeps the line from being empty once the starting row is found, so a monster without a
    // diagram yields exactly one entry, itself.
    if (rows.empty()) rows.push_back(start);
    _monsterEvolves.reserve(rows.size());
    for (const auto* r : rows) _monsterEvolves.emplace_back(*r);
}

// The list has exactly one element, even for an unknown id, whose line is then empty.
std::vector<CollectionMonsterEvolveBase> CollectionMonsterEvolveFactory::CreateCollectionMonsterEvolves(
    int monsterId) {
    std::vector<CollectionMonsterEvolveBase> out;
    out.emplace_back(monsterId);
    return out;
}

}  // namespace Qel::Domain::Collection
