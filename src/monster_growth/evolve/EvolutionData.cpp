/*
 * Expands a monster's evolution table row into its possible destinations with the heroes and items
 * each one costs, and tells whether the player's box can pay for one of them. EvolutionData::Init
 * builds an EvolveBaseMonster, which creates an EvolveMonster for each usable route and has it
 * read its own materials. Material lists are filled once at Init, while names, costs and skills
 * are looked up by id each time a getter runs. EvolveMaterialCounts is a separate tally of the
 * box, and IsEvolvableMonsterAtOnce joins the two, so Init and Build must both have run before it
 * is asked.
 */
#include "monster_growth/evolve/EvolutionData.h"

#include <algorithm>

#include "domain/BoxEntryModel.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterSkillEntity.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroText.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterEvolution.h"

namespace Qel::Growth {

namespace {
using Data::Master::Csv::MasterCsvManager;
using Domain::Box::ItemAttribute;

// The entity is fetched anew on each call and may be null, so the getters below test it and fall
// back to an empty string or 0.
const Domain::Monster::MonsterEntity* Monsters() {
    return Domain::Core::GlobalData::Instance().MonsterEntity();
}
const Domain::Monster::MonsterSkillEntity* Skills() {
    return Domain::Core::GlobalData::Instance().MonsterSkillEntity();
}
const Domain::Hero::HeroEntity* Heroes() {
    return Domain::Core::GlobalData::Instance().HeroEntity();
}
// Gives null both for a table that is absent and for an id with no row, so callers need a single
// test.
template <class Table>
auto FindIn(const Table& table, int id) -> decltype(table->Find(id)) {
    return table ? table->Find(id) : nullptr;
}
}  // namespace

std::string EvolveHero::GetName() const {
    const auto* h = Heroes();
    return h ? h->GetName(_heroId) : std::string();
}
std::string EvolveHero::GetRarity() const {
    const auto* h = Heroes();
    return h ? h->GetHeroRarityTypeStr(_heroId) : std::string();
}
std::string EvolveHero::GetTypeName() const {
    const auto* h = Heroes();
    return h ? h->GetHeroTypeStr(_heroId) : std::string();
}

std::string EvolveItem::GetName() const {
    const auto* r = FindIn(MasterCsvManager::Instance().MasterCsvBait(), _itemId);
    return r ? r->baitName.str() : std::string();
}
std::string EvolveItem::GetDescription() const {
    const auto* r = FindIn(MasterCsvManager::Instance().MasterCsvBait(), _itemId);
    return r ? r->text.str() : std::string();
}

// Expects _evolvedId to hold the base monster's id on entry and overwrites it with the
// destination's. A second call would therefore look up the destination's own row, and would append
// to lists already filled.
void EvolveMonster::Init(int evoIndex) {
    auto& csv = MasterCsvManager::Instance();
    const auto* row = FindIn(csv.MasterCsvMonsterEvolution(), _evolvedId);
    _hasEvolutionRecord = row != nullptr;
    if (!row) return;
    // evoIndex counts from 0 and GetRoute from 1, so index 0 reads route 1.
    const auto* route = row->GetRoute(evoIndex + 1);
    _evolvedId = route ? route->evoId : 0;
    _hasMonsterRecord = FindIn(csv.MasterCsvMonster(), _evolvedId) != nullptr;
    if (!_hasMonsterRecord || !route) return;
    const auto heroes = csv.MasterCsvHero();
    const auto heroTexts = csv.MasterCsvHeroText();
    const auto baits = csv.MasterCsvBait();
    // Any negative id is an empty field, whatever negative value the table holds.
    for (int id : route->heroId) {
        if (id < 0) continue;
        const auto* hero = FindIn(heroes, id);
        const auto* text = FindIn(heroTexts, id);
        // Both rows are required because the level comes from one and the encounter place from the
        // other; a hero lacking either is not listed.
        if (hero && text) _heroList.emplace_back(id, hero->lv, text->encounterPlaceName.str());
    }
    // An id that appears twice is added twice, which is how a need for two pieces is expressed.
    for (int id : route->baitId)
        if (id >= 0 && FindIn(baits, id)) _itemList.emplace_back(id);
}

std::string EvolveMonster::GetMonsterName() const {
    const auto* m = Monsters();
    return m ? m->GetMonsterName(_evolvedId) : std::string();
}
int EvolveMonster::GetCost() const {
    const auto* m = Monsters();
    return m ? m->GetCost(_evolvedId) : 0;
}
int EvolveMonster::GetSkillID() const {
    const auto* m = Monsters();
    return m ? m->GetActiveSkillID(_evolvedId) : 0;
}
// Takes two lookups: the monster entity gives the skill id for the destination, then the skill
// entity gives its name.
std::string EvolveMonster::GetSkillName() const {
    const auto* s = Skills();
    return s ? s->GetSkillName(GetSkillID()) : std::string();
}
int EvolveMonster::GetPSkillID() const {
    const auto* m = Monsters();
    return m ? m->GetPassiveSkillID(_evolvedId) : 0;
}
std::string EvolveMonster::GetPSkillName() const {
    const auto* s = Skills();
    return s ? s->GetSkillName(GetPSkillID()) : std::string();
}
int EvolveMonster::GetPower() const {
    const auto* m = Monsters();
    return m ? m->GetChangePower(_evolvedId) : 0;
}
int EvolveMonster::GetEvolutionCurrent() const {
    const auto* m = Monsters();
    return m ? m->GetEvolutionCurrent(_evolvedId) : 0;
}
int EvolveMonster::GetEvolutionMax() const {
    const auto* m = Monsters();
    return m ? m->GetEvolutionMax(_evolvedId) : 0;
}

// Clearing first makes a repeated call rebuild the list instead of doubling it.
void EvolveBaseMonster::Init() {
    _monsterList.clear();
    const auto* row = FindIn(MasterCsvManager::Instance().MasterCsvMonsterEvolution(), _baseId);
    if (!row) return;
    for (int n = 0; n < EvolveMonster::kRouteCount; ++n) {
        const auto* route = row->GetRoute(n + 1);
        // A negative evoId marks an unused route. Skipping it closes the gap, so a list position
        // is not a route number: with only routes 1 and 3 in use, route 3 sits at position 1.
        if (!route || route->evoId < 0) continue;
        // Constructed with the base id because the Init that follows needs it to find the
        // evolution row.
        EvolveMonster& destination = _monsterList.emplace_back(_baseId);
        destination.Init(n);
    }
}

// Appends without looking for an earlier entry, so a repeated baseId is stored again and the
// lookup below keeps returning the first.
void EvolutionData::Init(int baseId) {
    _evolutionlist.emplace_back(baseId).Init();
}

// Null means Init was not run for this id. A known monster without an evolution row still gives an
// object, with an empty destination list.
const EvolveBaseMonster* EvolutionData::GetEvolveBaseMonster(int baseId) const {
    for (const auto& base : _evolutionlist)
        if (base.GetId() == baseId) return &base;
    return nullptr;
}

// The tally is a snapshot: it must be built again after the box or a favourite mark changes.
void EvolveMaterialCounts::Build(const std::vector<const Domain::Box::BoxEntryModel*>& box) {
    counts_.clear();
    for (const auto* entry : box) {
        // Favourites are left out, so they never count as material.
        if (!entry || entry->IsFavorite()) continue;
        const ItemAttribute kind = entry->GetItemAttribute();
        if (kind == ItemAttribute::ItemAttributeHero || kind == ItemAttribute::ItemAttributeItem)
            Add(static_cast<int>(kind), entry->GetID());
    }
}

// Uses find so that asking about an id that is not owned gives 0 without adding a key.
int EvolveMaterialCounts::Count(int itemKind, int id) const {
    const auto it = counts_.find(Key(itemKind, id));
    return it == counts_.end() ? 0 : it->second;
}

namespace {
// Each distinct id's pieces against what is owned; lists hold a handful, so a scan per id.
template <class List>
bool Owned(const EvolveMaterialCounts& counts, const List& list, int kind) {
    // For the list 7, 7, 9 the first pass needs two of id 7, the second is skipped as seen, and
    // the third needs one of id 9. An empty list is covered.
    for (size_t i = 0; i < list.size(); ++i) {
        const int id = list[i].GetId();
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = list[j].GetId() == id;
        if (seen) continue;
        // Counting can start at i because the scan above has shown that the id does not occur
        // earlier.
        const auto needed = std::count_if(list.begin() + static_cast<std::ptrdiff_t>(i),
                                          list.end(), [id](const auto& m) { return m.GetId() == id; });
        if (counts.Count(kind, id) < needed) return false;
    }
    return true;
}
}  // namespace

// Build keys its counts by ItemAttribute and this reads them by ItemKindID, so the hero and item
// values of both enums must stay numerically equal.
bool EvolveMaterialCounts::Covers(const EvolveMonster& destination) const {
    return Owned(*this, destination.GetEvolveHeroList(), static_cast<int>(ItemKindID::Hero)) &&
           Owned(*this, destination.GetEvolveItemList(), static_cast<int>(ItemKindID::Item));
}

// Each destination is tested against the full tally and nothing is used up, so true means that at
// least one is affordable, not several together.
bool IsEvolvableMonsterAtOnce(int level, const EvolveBaseMonster* base,
                              const EvolveMaterialCounts& counts) {
    constexpr int kFreshLevelLimit = 10;
    // Level 9 is refused and level 10 passes; a null base, as returned for an id that was not set
    // up, also gives false.
    if (level < kFreshLevelLimit || !base) return false;
    for (const auto& destination : base->GetMonsterList())
        if (counts.Covers(destination)) return true;
    return false;
}

}  // namespace Qel::Growth
