/*
 * Answers questions about one box entry by first turning its kind text into an ItemAttribute, then
 * asking the hero, monster or bait source of that kind with the entry's id. A missing entry,
 * source or record ends in a neutral value, so screens can call the getters without checking
 * first. Nothing is cached: each call reads the shared entry again, so a change made through
 * another holder shows at the next call. Some answers build on others, as cost does on rank and
 * the skill texts do on the skill id.
 */
#include "domain/BoxEntryModel.h"

#include <algorithm>
#include <climits>

#include "core/ConvertClass.h"
#include "domain/GlobalData.h"
#include "domain/HeroTypeUtility.h"
#include "domain/HeroUtility.h"
#include "domain/MonsterUtility.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterSkill.h"

namespace Qel::Domain::Box {

namespace {

using Data::Master::Csv::MasterCsvManager;

Core::GlobalData& Holder() {
    return Core::GlobalData::Instance();
}

// Reads a bait record field while its table is held; def when the id has no record.
template <class F, class T>
T Bait(int id, F read, T def) {
    // The local table handle has to stay in scope until read has run, since the record pointer
    // leads into that table. T is deduced from def, so passing std::string() yields a string and 0
    // an int.
    auto table = MasterCsvManager::Instance().MasterCsvBait();
    const auto* r = table ? table->Find(id) : nullptr;
    return r ? static_cast<T>(read(*r)) : def;
}

template <class F, class T>
T DigSkill(int skillId, F read, T def) {
    auto table = MasterCsvManager::Instance().MasterCsvDigSkill();
    const auto* r = table ? table->Find(skillId) : nullptr;
    return r ? static_cast<T>(read(*r)) : def;
}

template <class F, class T>
T MonsterSkill(int skillId, F read, T def) {
    // Unlike the two helpers above, this one goes through the GlobalData entity, and a null entity
    // gives def just as an unknown id does.
    const auto* skills = Holder().MonsterSkillEntity();
    const auto* r = skills ? skills->Find(skillId) : nullptr;
    return r ? static_cast<T>(read(*r)) : def;
}

// An absent field reads as 0, so a caller can't tell it from a field sent as "0".
int Int(const BoxEntry::Text& t) {
    return t ? ConvertClass::TryParseInt(*t) : 0;
}

// Covers both a skill without a record and a record whose name is empty.
std::string OrNone(std::string name) {
    return name.empty() ? std::string(BoxEntryModel::kNoSkillName) : name;
}

}  // namespace

std::string BoxEntryModel::GetBoxSeq() const {
    return m_CBoxListClass ? TextOf(m_CBoxListClass->boxseq) : std::string();
}
std::string BoxEntryModel::GetBoxKind() const {
    return m_CBoxListClass ? TextOf(m_CBoxListClass->boxkind) : std::string();
}

ItemAttribute BoxEntryModel::GetItemAttribute() const {
    // The kind is compared as exact text, not as a number: "01" or an absent kind gives None,
    // which sends most getters to their default answer.
    const std::string kind = GetBoxKind();
    if (kind == "1") return ItemAttribute::ItemAttributeHero;
    if (kind == "2") return ItemAttribute::ItemAttributeMonster;
    if (kind == "3") return ItemAttribute::ItemAttributeItem;
    return ItemAttribute::None;
}

// Generates one getter per numeric text field, so the null entry check and the lenient parse stay
// the same for all of them. A new numeric field needs just one more line below.
#define QEL_BOX_INT_FIELD(getter, field)                          \
    int BoxEntryModel::getter() const {                           \
        return m_CBoxListClass ? Int(m_CBoxListClass->field) : 0; \
    }
QEL_BOX_INT_FIELD(GetID, id)
QEL_BOX_INT_FIELD(GetLv, lv)
QEL_BOX_INT_FIELD(GetLevelLimit, lvlimit)
QEL_BOX_INT_FIELD(GetExp, exp)
QEL_BOX_INT_FIELD(GetSkillLv, skilllv)
QEL_BOX_INT_FIELD(GetPlus, plus)
QEL_BOX_INT_FIELD(GetPlusExp, plusexp)
#undef QEL_BOX_INT_FIELD

int64_t BoxEntryModel::GetDate() const {
    // The field is an optional, so its presence has to be tested before it is dereferenced. The
    // value is parsed as 64 bits, unlike the int fields above.
    return m_CBoxListClass && m_CBoxListClass->getdate
               ? ConvertClass::TryParseLong(*m_CBoxListClass->getdate)
               : 0;
}

bool BoxEntryModel::IsParty() const {
    // An absent flag compares unequal to "1", so it reads as false without a check of its own.
    return m_CBoxListClass && m_CBoxListClass->partyflg == "1";
}
bool BoxEntryModel::IsFavorite() const {
    return m_CBoxListClass && m_CBoxListClass->favoriteflg == "1";
}

// Writes into the shared entry, so clones of this model see the new flag too. Only the object in
// memory changes here; nothing is sent.
void BoxEntryModel::SetFavorite(const std::string& favorite) {
    if (m_CBoxListClass && (favorite == "0" || favorite == "1"))
        m_CBoxListClass->favoriteflg = favorite;
}

std::string BoxEntryModel::GetName() const {
    const int id = GetID();
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            // The entity pointer is tested at each use, as it may be null; the name is then empty.
            return Holder().HeroEntity() ? Holder().HeroEntity()->GetName(id) : std::string();
        case ItemAttribute::ItemAttributeMonster:
            return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetMonsterName(id)
                                            : std::string();
        case ItemAttribute::ItemAttributeItem:
            return Bait(
                id, [](const auto& r) { return r.baitName; }, std::string());
        default:
            return {};
    }
}

// Heroes and baits use their rank as their cost, so a bait of rank 3 costs 3, and a change to
// GetRank changes these costs as well. Monsters take theirs from the monster entity.
int BoxEntryModel::GetCost() const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
        case ItemAttribute::ItemAttributeItem:
            return GetRank();
        case ItemAttribute::ItemAttributeMonster:
            return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetCost(GetID()) : 0;
        default:
            return 0;
    }
}

int BoxEntryModel::GetAttack() const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            // A hero's attack is a sum, not a table value: defense 30 and hit points 120 give 150.
            return GetDefense() + GetHP();
        case ItemAttribute::ItemAttributeMonster:
            // The level passed on is counted from 0: a monster of level 1 passes 0 and one of
            // level 10 passes 9.
            return Monster::MonsterUtility::GetAttack(GetID(), GetCalculateLevel(), GetPlus());
        default:
            return 0;
    }
}

int BoxEntryModel::GetHP() const {
    // Monsters and baits answer 0 here, as they do in GetDefense.
    if (GetItemAttribute() != ItemAttribute::ItemAttributeHero || !Holder().HeroEntity()) return 0;
    return Holder().HeroEntity()->GetHitPoint(GetID());
}

int BoxEntryModel::GetDefense() const {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeHero || !Holder().HeroEntity()) return 0;
    return Holder().HeroEntity()->GetDefense(GetID());
}

// Here -1 means no attribute, because 0 is a real one. The hero's table value is shifted down by
// one, so 1 becomes 0, while the monster's is returned as it stands.
int BoxEntryModel::GetAttribute() const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            return Holder().HeroEntity() ? Holder().HeroEntity()->GetAttributeValue(GetID()) - 1
                                         : -1;
        case ItemAttribute::ItemAttributeMonster:
            return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetAttribute(GetID()) : -1;
        default:
            return -1;
    }
}

// The id belongs to a different table per kind: a dig skill for a hero, the active monster skill
// for a monster. It must not be looked up without knowing the kind, as GetSkillName and
// GetSkillText show.
int BoxEntryModel::GetSkillID() const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            return Holder().HeroEntity() ? Holder().HeroEntity()->GetDigSkillID(GetID()) : 0;
        case ItemAttribute::ItemAttributeMonster:
            return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetActiveSkillID(GetID())
                                            : 0;
        default:
            return 0;
    }
}

std::string BoxEntryModel::GetSkillName() const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            return OrNone(DigSkill(
                GetSkillID(), [](const auto& r) { return r.skillName; }, std::string()));
        case ItemAttribute::ItemAttributeMonster:
            return OrNone(MonsterSkill(
                GetSkillID(), [](const auto& r) { return r.skillName; }, std::string()));
        default:
            return kNoSkillName;
    }
}

int BoxEntryModel::GetSkillTurn() const {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeMonster) return 0;
    const auto* skills = Holder().MonsterSkillEntity();
    const int skill = GetSkillID();
    // The skill is looked up first so that an unknown id gives 0 without asking for its turn
    // count. The count depends on the entry's own skill level.
    if (!skills || !skills->Find(skill)) return 0;
    return skills->GetTurnCount(skill, GetSkillLv());
}

// A missing skill gives an empty text here, not the placeholder that GetSkillName returns.
std::string BoxEntryModel::GetSkillText() const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            return DigSkill(
                GetSkillID(), [](const auto& r) { return r.skillText; }, std::string());
        case ItemAttribute::ItemAttributeMonster:
            return MonsterSkill(
                GetSkillID(), [](const auto& r) { return r.skillText; }, std::string());
        default:
            return {};
    }
}

// The passive skill exists for monsters alone; the name and explanation getters below use this id
// with the same skill table as the active one.
int BoxEntryModel::GetPSkillID() const {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeMonster || !Holder().MonsterEntity())
        return 0;
    return Holder().MonsterEntity()->GetPassiveSkillID(GetID());
}

std::string BoxEntryModel::GetPSkillName() const {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeMonster) return kNoSkillName;
    return OrNone(MonsterSkill(
        GetPSkillID(), [](const auto& r) { return r.skillName; }, std::string()));
}

std::string BoxEntryModel::GetPSkillExplain() const {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeMonster) return {};
    return MonsterSkill(
        GetPSkillID(), [](const auto& r) { return r.skillText; }, std::string());
}

int BoxEntryModel::GetRank() const {
    const int id = GetID();
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            // A hero's rank is the numeric value of its rarity enum, while monsters and baits
            // bring a number from their own data.
            return static_cast<int>(Hero::HeroUtility::GetHeroRarityType(id));
        case ItemAttribute::ItemAttributeMonster:
            return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetRarity(id) : 0;
        case ItemAttribute::ItemAttributeItem:
            return Bait(
                id, [](const auto& r) { return r.rank; }, 0);
        default:
            return 0;
    }
}

std::string BoxEntryModel::GetRankText() const {
    const int id = GetID();
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero: {
            const auto* heroes = Holder().HeroEntity();
            // Checks that the master knows the id before naming a rarity, so an unknown hero gives
            // an empty text.
            if (!heroes || !heroes->FindFromMaster(id)) return {};
            return Hero::HeroUtility::GetRarityName(heroes->GetHeroRarityTypeStr(id));
        }
        case ItemAttribute::ItemAttributeMonster: {
            // Without this check an unknown id could fall into the default branch below and be
            // labelled "Normal".
            if (!Holder().MonsterEntity() || !Holder().MonsterEntity()->FindFromMaster(id))
                return {};
            switch (Monster::MonsterUtility::GetRare(id)) {
                case GachaRareType::UltraRare:
                    return "UltraRare";
                case GachaRareType::SuperRare:
                    return "SuperRare";
                case GachaRareType::Rare:
                    return "Rare";
                default:
                    return "Normal";
            }
        }
        case ItemAttribute::ItemAttributeItem:
            // Baits show the bare number, so rank 3 reads "3". The conversion sits inside the
            // reader so that a missing bait gives an empty text instead of "0".
            return Bait(
                id, [](const auto& r) { return std::to_string(r.rank); }, std::string());
        default:
            return {};
    }
}

// The number means something else per kind: hero type, monster block type or bait kind. Compare
// two results only when the entries are of the same kind.
int BoxEntryModel::GetType() const {
    const int id = GetID();
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            return Hero::HeroTypeUtility::GetHeroType(id);
        case ItemAttribute::ItemAttributeMonster:
            return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetBlockType(id) : 0;
        case ItemAttribute::ItemAttributeItem:
            return Bait(
                id, [](const auto& r) { return r.baitKind; }, 0);
        default:
            return 0;
    }
}

std::string BoxEntryModel::GetTypeName() const {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeHero) return {};
    return Hero::HeroTypeUtility::GetHeroTypeName(GetID());
}

std::string BoxEntryModel::GetExplain() const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeMonster:
            return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetText(GetID())
                                            : std::string();
        case ItemAttribute::ItemAttributeItem:
            return Bait(
                GetID(), [](const auto& r) { return r.text; }, std::string());
        // Heroes land here too and have no explanation.
        default:
            return {};
    }
}

int BoxEntryModel::GetMonsterBlockLv() const {
    const int id = GetID();
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeMonster: {
            const auto* monsters = Holder().MonsterEntity();
            // Turns the master's count from 1 into a board level from 0: block type 3 gives 2. The
            // id is checked first so that an unknown monster gives 0 and not a shifted value; 0 is
            // thus also the answer for a real first level.
            return monsters && monsters->FindFromMaster(id) ? monsters->GetBlockType(id) - 1 : 0;
        }
        case ItemAttribute::ItemAttributeItem:
            // The subtraction belongs in the reader: done outside, it would turn the default 0 of
            // a missing bait into -1.
            return Bait(
                id, [](const auto& r) { return r.blockLv - 1; }, 0);
        default:
            return 0;
    }
}

int BoxEntryModel::GetEvolutionCurrent() const {
    const auto kind = GetItemAttribute();
    // Heroes and baits are excluded by name, so an entry of kind None still goes on to the monster
    // entity with its id. GetEvolutionMax follows the same rule.
    if (kind == ItemAttribute::ItemAttributeHero || kind == ItemAttribute::ItemAttributeItem)
        return 0;
    return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetEvolutionCurrent(GetID()) : 0;
}

int BoxEntryModel::GetEvolutionMax() const {
    const auto kind = GetItemAttribute();
    if (kind == ItemAttribute::ItemAttributeHero || kind == ItemAttribute::ItemAttributeItem)
        return 0;
    return Holder().MonsterEntity() ? Holder().MonsterEntity()->GetEvolutionMax(GetID()) : 0;
}

// Multiplies the kind's table power by the entry's level, with a floor of 1 so that an absent or
// zero level does not wipe out the value: power 300 gives 1200 at level 4 and 300 without a level.
int BoxEntryModel::GetChangePower() const {
    int power = 0;
    const int id = GetID();
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            power = Holder().HeroEntity() ? Holder().HeroEntity()->GetChangePower(id) : 0;
            break;
        case ItemAttribute::ItemAttributeMonster:
            power = Holder().MonsterEntity() ? Holder().MonsterEntity()->GetChangePower(id) : 0;
            break;
        case ItemAttribute::ItemAttributeItem:
            power = Bait(
                id, [](const auto& r) { return r.changePower; }, 0);
            break;
        default:
            return 0;
    }
    // A level from the server multiplies a table value: saturate instead of wrapping.
    const int64_t total = int64_t{power} * std::max(GetLv(), 1);
    // The product is formed in 64 bits and only then narrowed: 2000000 times 2000 is 4000000000,
    // which comes back as INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

bool BoxEntryModel::IsPreRegisterRecipeHero() const {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeHero) return false;
    const auto* recipes = Holder().NewRecipeEntity();
    // A null recipe entity counts as not pre-registered.
    return recipes && recipes->IsPreRegisterRecipeHero(GetID());
}

// Static and given a plain id, so sorting code can ask without building a model. Without a monster
// entity every id gets 0 and the order says nothing.
int BoxEntryModel::GetMonsterSortNo(int id) {
    const auto* monsters = Holder().MonsterEntity();
    return monsters ? monsters->GetSortNo(id) : 0;
}

}  // namespace Qel::Domain::Box
