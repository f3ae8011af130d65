// One hero of "hero.csv": name, rarity code, level, fighting values, attack pattern, dig
// skill, type and voice, the ailment flags and one resistance per monster family.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

// The hero rarity types the rarity codes stand for.
enum class HeroRarityType : int { Normal = 0, Rare = 1, SuperRare = 2, UltraRare = 3 };

struct MasterCsvHeroRecord {
    static constexpr int kFieldCount = 44;
    // Monster families 0 (Nijiri) to 18 (Makko) have a resistance column; Culus (19) has none.
    static constexpr int kResistCount = 19;
    explicit MasterCsvHeroRecord(const MasterCsvRow& row);

    static int32_t TryParse(std::string_view text) { return ConvertClass::TryParseInt(text); }

    // "N", "R", "SR", "UR" as types 0 to 3; any other code, an empty one included, is Normal.
    HeroRarityType GetRarityType() const;
    // The resistance against a monster family (MonsterClass value); nothing for a family
    // without a column (Culus) or a value outside the families.
    std::optional<float> GetResist(int monsterClass) const;

    int heroID;
    MasterText heroName;
    MasterText rarity;  // rarity code, kept as written
    int lv;
    int attribute;  // 2 and 3 are attributes 1 and 2, anything else 0
    int defense;
    int hp;
    int darkDefense;  // carried only
    int darkHp;       // carried only
    int time;         // seconds
    int attackTurn;
    MasterText attackPattern;  // "_H" inside marks the hard variant
    int digSkillID;
    int changePower;
    int number;       // carried only
    MasterText type;  // matched against heroType of the hero-type table
    MasterText soundType;
    MasterText paralysisResist;  // "OFF" tested by the stage roster
    MasterText sleepResist;
    MasterText poisonResist;
    float nijiriResist;
    float gajiResist;
    float lizardResist;
    float elementResist;
    float lilithResist;
    float dragonResist;
    float mizugumoResist;
    float arkeronResist;
    float gizmoResist;
    float loreleyResist;
    float hitogataResist;
    float skeletonResist;
    float demonResist;
    float jasinResist;
    float golemResist;
    float ladyResist;
    float mimicResist;
    float mandraResist;
    float makkoResist;
    int isEnable;          // 1: in use (listed in the hero book)
    MasterText textureId;  // decimal text, leading zeros kept; the hero image table's key
    MasterText preflag;    // carried only
    MasterText created;    // carried only
    MasterText updated;    // carried only
};

}  // namespace Qel::Data::Master::Csv
