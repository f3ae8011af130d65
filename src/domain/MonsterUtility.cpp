/*
 * Derives a monster's attack, attribute factor, kind, voices and sheet path from its master
 * columns and the player's data. Reads go through Monsters() and Coefficient(), which put a
 * default object in place of a missing one, so the methods need no null tests for them. Attack is
 * built in two stages: GetMonsterAttack adds the plus bonus, then GetAttack or GetPuzzleAttack
 * multiplies by the level bonus and rounds up. Kinds are found by matching master names against
 * name tables whose positions serve as enum values, so table order and enum order have to agree.
 */
#include "domain/MonsterUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/savedata/GameSaveData.h"
#include "domain/GlobalData.h"
#include "domain/MonsterDef.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterTypeUtility.h"
#include "masterdata/MasterCsvMonsterType.h"

namespace Qel::Domain::Monster {

namespace {
// The holder's entity; an empty one while the holder is not initialised, so a screen
// asking too early reads zeros instead of crashing.
const MonsterEntity& Monsters() {
    static const MonsterEntity empty;
    const MonsterEntity* entity = Core::GlobalData::Instance().MonsterEntity();
    return entity ? *entity : empty;
}

// Falls back to a default-constructed set of coefficients until the holder has one.
const MonsterCoefficient& Coefficient() {
    static const MonsterCoefficient defaults;
    const MonsterCoefficient* c = Core::GlobalData::Instance().MonsterCoefficient();
    return c ? *c : defaults;
}

// levelIndex starts at 0 for the first level. Without the definitions the factor is 0, which makes
// the whole product 0: GetAttack then returns 0 and GetPuzzleAttack its minimum of 1.
float AttackBonus(int monsterID, int levelIndex) {
    const MonsterDef* def = MonsterDef::Instance();
    if (!def) return 0.0f;
    const MonsterEntity& e = Monsters();
    return def->GetAttackBonus(e.GetEvolutionCurrent(monsterID), levelIndex,
                               e.GetBlockLv(monsterID));
}

// Casting a float outside the int range is undefined in C++, so such values are clamped first and
// NaN becomes 0. The upper test uses >= because 2147483647 has no exact float form and rounds to
// 2147483648, already one too large.
int ToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// An unknown name gives 0, the same as the first entry, so a monster with an unlisted class counts
// as "Nijiri" and one with an unlisted type as "Normal".
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return 0;
}

// The position of a name is its MonsterFileType value, so a new name must go in at the place its
// enum member has. Spelling and case must match the master's file names.
constexpr std::array<std::string_view, static_cast<size_t>(MonsterFileType::Max)> kFileTypeNames = {
    "Nijiri",      "Nijiribana",    "Extra_nijiri",   "Huge_nijiri",   "Rare_nijiri",
    "Rafflesia",   "Gajigaji",      "Extra_gajigaji", "Huge_gajigaji", "Rare_gajigaji",
    "Gajifly",     "Extra_gajifly", "Lizard",         "Extra_tokage",  "Huge_tokage",
    "Rare_tokage", "Element",       "Extra_element",  "Huge_element",  "Rare_element",
    "Lilith",      "Extra_lilith",  "Huge_lilith",    "Rare_lilith",   "Dragon",
    "Long_dra",    "Mizugumo",      "Arkeron",        "Gizmo",         "Loreley",
    "Hitogata",    "Perfect",       "Skele",          "Skeking",       "Skeleton",
    "Demon",       "Jasin",         "Golem",          "Lady",          "Mimic",
    "Mandra",      "Makko",         "Culus",          "Guest01",       "Guest02",
    "Guest03",     "Guest04",       "Guest05"};
}  // namespace

float MonsterUtility::GetMonsterAttack(int monsterID, int plus) {
    const MonsterEntity& e = Monsters();
    const float base = static_cast<float>(e.GetAttack(monsterID, true));
    if (plus < 0) plus = e.GetPlus(monsterID);
    // The product is formed in 64 bits so that a large plus cannot overflow int.
    const float increase =
        static_cast<float>(static_cast<int64_t>(plus) * e.GetPlusIncreasePercent()) / 100.0f;
    // Only the bonus is rounded down. With a base of 150, a plus of 3 and 5 percent per plus, the
    // bonus is 22.5, cut to 22, and the attack is 172.
    const float bonus = std::floor(base * increase);
    return base + bonus;
}

int MonsterUtility::GetAttack(int monsterID, int monsterLv, int plus) {
    const float a = GetMonsterAttack(monsterID, plus);
    const int level = monsterLv == -1 ? 0 : monsterLv;
    const float v = std::ceil(a * AttackBonus(monsterID, level));
    // Only a negative result is lifted to 1; a result of 0 stays 0, unlike in GetPuzzleAttack.
    return v < 0.0f ? 1 : ToInt(v);
}

int MonsterUtility::GetPuzzleAttack(int monsterID, int monsterLv) {
    const float a = GetMonsterAttack(monsterID, -1);
    int level = monsterLv;
    if (monsterLv == -1) {
        level = 0;
        // Without save data, or with the monster in no slot, the level index stays 0.
        if (const GameSaveData* save = GameSaveData::Instance()) {
            for (int b = 0; b < kMonsterBlockLevels; ++b) {
                const SaveDataMonster* slot =
                    save->GetSaveDataMonsterFromEquippedMonsterBlockLevel(b);
                if (slot && slot->mId == monsterID) {
                    // The saved level already counts from 0 and is used as it is. The first slot
                    // holding the monster decides.
                    level = slot->mLevel_StartsWith0;
                    break;
                }
            }
        }
    }
    return std::max(1, ToInt(std::ceil(a * AttackBonus(monsterID, level))));
}

// Equal attributes give 1. The unfavourable pairs form a cycle, hero against monster:
// Normal-Physics, Physics-Magic, Magic-Normal. Whatever remains is favourable, so a Physics hero
// against a Normal monster gets the favourable value.
float MonsterUtility::GetAttributeRate(int monsterID, int heroAttr) {
    const int m = Monsters().GetAttribute(monsterID);
    if (m == heroAttr) return 1.0f;
    const auto is = [](int v, CharaAttr a) { return v == static_cast<int>(a); };
    const bool unfavourable = (is(heroAttr, CharaAttr::Normal) && is(m, CharaAttr::Physics)) ||
                              (is(heroAttr, CharaAttr::Physics) && is(m, CharaAttr::Magic)) ||
                              (is(heroAttr, CharaAttr::Magic) && is(m, CharaAttr::Normal));
    return unfavourable ? Coefficient().GetUnFavorableVal() : Coefficient().GetFavorableVal();
}

int MonsterUtility::GetClass(int monsterID) {
    return IndexOf(_monsterClassStr, Monsters().GetClassName(monsterID));
}

int MonsterUtility::GetType(int monsterID) {
    return IndexOf(_monsterTypeStr, Monsters().GetTypeName(monsterID));
}

GachaRareType MonsterUtility::GetRare(int monsterID) {
    switch (Monsters().GetRarity(monsterID)) {
        case 3:
            return GachaRareType::Rare;
        case 4:
            return GachaRareType::SuperRare;
        case 5:
            return GachaRareType::UltraRare;
        // Rarities below 3 or above 5 count as Normal.
        default:
            return GachaRareType::Normal;
    }
}

MonsterFileType MonsterUtility::FileTypeFromName(std::string_view fileName) {
    for (size_t i = 0; i < kFileTypeNames.size(); ++i)
        if (kFileTypeNames[i] == fileName) return static_cast<MonsterFileType>(i);
    // Unlike IndexOf, an unknown name stays recognisable here, as Max is no valid position in the
    // table.
    return MonsterFileType::Max;
}

MonsterFileType MonsterUtility::GetMonsterFileType(int monsterID) {
    return FileTypeFromName(Monsters().GetFileName(monsterID));
}

std::optional<std::string> MonsterUtility::GetSoundName(int monsterID, int voiceType) {
    const MonsterEntity& e = Monsters();
    std::string name;
    switch (static_cast<MonsterVoice>(voiceType)) {
        case MonsterVoice::Born:
            name = e.GetVoiceNameBorn(monsterID);
            break;
        case MonsterVoice::Attack:
            name = e.GetVoiceNameAttack(monsterID);
            break;
        case MonsterVoice::Damage:
            name = e.GetVoiceNameDamage(monsterID);
            break;
        case MonsterVoice::Dead:
            name = e.GetVoiceNameDead(monsterID);
            break;
        default:
            return std::nullopt;
    }
    // "None" is the master's word for no voice; an empty column is not caught here and comes back
    // as an empty name.
    if (name == "None") return std::nullopt;
    return name;
}

bool MonsterUtility::IsDragon(int monsterID) {
    return GetClass(monsterID) == MonsterClass_Dragon;
}

bool MonsterUtility::IsLongDragon(int monsterID) {
    // Long dragons share the Dragon class, so only the file name sets them apart.
    return IsDragon(monsterID) && Monsters().GetFileName(monsterID) == "Long_dra";
}

bool MonsterUtility::IsDemon(int monsterID) {
    return GetClass(monsterID) == MonsterClass_Demon;
}

bool MonsterUtility::IsWater(int monsterID) {
    switch (GetClass(monsterID)) {
        case MonsterClass_Mizugumo:
        case MonsterClass_Arkeron:
        case MonsterClass_Gizmo:
        case MonsterClass_Loreley:
        case MonsterClass_Hitogata:
        case MonsterClass_Makko:
            return true;
        default:
            return false;
    }
}

bool MonsterUtility::IsMandra(int monsterID) {
    return GetClass(monsterID) == MonsterClass_Mandra;
}

bool MonsterUtility::IsSideOnly(int monsterID) {
    // Of the Gaji class only the Huge type qualifies, while dragons do whatever their type.
    return IsDragon(monsterID) ||
           (GetClass(monsterID) == MonsterClass_Gaji && GetType(monsterID) == MonsterType_Huge);
}

bool MonsterUtility::IsMatchedMonsterEffectId(int monsterId, int effectId) {
    return Monsters().GetEffectId(monsterId) == effectId;
}

int MonsterUtility::GetSortNo(int monsterId) {
    return Monsters().GetSortNo(monsterId);
}

std::string MonsterUtility::GetMonsterPath(int monsterId, int animType) {
    const int typeIndex = static_cast<int>(GetMonsterFileType(monsterId));
    // Only MonsterAnimationAll needs a sheet number, and it has no group of its own, so the number
    // comes from the attacking-upwards group. Other animations pass 0.
    const int sheetNo = animType == MonsterAnimationAll ? MonsterTypeUtility::GetAnimInfoNum(
                                                              typeIndex, MonsterAnimationAttackUp)
                                                        : 0;
    return Data::Master::Csv::MasterCsvMonsterType::AnimationResourceName(
        Monsters().GetFileName(monsterId), animType, sheetNo);
}

}  // namespace Qel::Domain::Monster
