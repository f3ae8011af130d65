// The enumerations that name what a monster is: family (class), type, voice, special
// effect, gacha rarity, asset folder (file type) and the sheet-geometry selectors. The
// master tables store these as texts or numbers; the utilities map them here.
#pragma once

#include "masterdata/MasterCsvMonsterAnimation.h"

namespace Qel {

// Attributes as the game counts them; the master tables store the value plus 1.
enum class CharaAttr : int {
    Normal = 0,
    Physics = 1,
    Magic = 2,
};

// The atlas sprite of an attribute's icon, the same wherever it shows; empty for a value
// outside the three.
inline const char* CharaAttrIconName(CharaAttr attr) {
    switch (attr) {
        case CharaAttr::Normal:
            return "attribute_02";
        case CharaAttr::Physics:
            return "attribute_01";
        case CharaAttr::Magic:
            return "attribute_03";
    }
    return "";
}

enum MonsterClass : int {
    MonsterClass_Nijiri = 0,
    MonsterClass_Gaji = 1,
    MonsterClass_Lizard = 2,
    MonsterClass_Element = 3,
    MonsterClass_Lilith = 4,
    MonsterClass_Dragon = 5,
    MonsterClass_Mizugumo = 6,
    MonsterClass_Arkeron = 7,
    MonsterClass_Gizmo = 8,
    MonsterClass_Loreley = 9,
    MonsterClass_Hitogata = 10,
    MonsterClass_Skeleton = 11,
    MonsterClass_Demon = 12,
    MonsterClass_Jasin = 13,
    MonsterClass_Golem = 14,
    MonsterClass_Lady = 15,
    MonsterClass_Mimic = 16,
    MonsterClass_Mandra = 17,
    MonsterClass_Makko = 18,
    MonsterClass_Culus = 19,
    MonsterClass_All = 20,
    // The count of classes that have a hero-resist column (Culus has none).
    MonsterClass_Max = 19,
};

enum MonsterType : int {
    MonsterType_Normal = 0,
    MonsterType_Extra = 1,
    MonsterType_Huge = 2,
    MonsterType_Rare = 3,
    MonsterType_Pure = 4,
    MonsterType_Max = 5,
};

enum class MonsterVoice : int {
    Born = 0,
    Attack = 1,
    Damage = 2,
    Dead = 3,
    MonsterVoiceMax = 4,
};

enum class GachaRareType : int {
    UltraRare = 0,
    SuperRare = 1,
    Rare = 2,
    Normal = 3,
    Max = 4,
};

// The sheet geometry of the monster-type table is shared with the master layer.
using Data::Master::Csv::MonsterAnimation;
using Data::Master::Csv::MonsterAnimationAll;
using Data::Master::Csv::MonsterAnimationAttackLR;
using Data::Master::Csv::MonsterAnimationAttackUp;
using Data::Master::Csv::MonsterAnimationDead;
using Data::Master::Csv::MonsterAnimationWalkDown;
using Data::Master::Csv::MonsterAnimationWalkLR;
using Data::Master::Csv::MonsterAnimationWalkUp;
inline constexpr int MonsterAnimationMax = 6;

enum class MonsterAnimationInfo : int {
    MonsterAnimationInfoNum = 0,
    MonsterAnimationInfoX = 1,
    MonsterAnimationInfoY = 2,
    MonsterAnimationInfoWidth = 3,
    MonsterAnimationInfoHeight = 4,
    Max = 5,
};

enum class MonsterAnimationNum : int {
    MonsterAnimationNumTotal = 0,
    MonsterAnimationNumHorizon = 1,
    MonsterAnimationNumVertical = 2,
    Max = 3,
};

// The asset folder of a monster: each member is spelled as the master's fileName, and its
// value is the id of the monster-type row that lays out its sheets.
enum class MonsterFileType : int {
    Nijiri = 0,
    Nijiribana = 1,
    Extra_nijiri = 2,
    Huge_nijiri = 3,
    Rare_nijiri = 4,
    Rafflesia = 5,
    Gajigaji = 6,
    Extra_gajigaji = 7,
    Huge_gajigaji = 8,
    Rare_gajigaji = 9,
    Gajifly = 10,
    Extra_gajifly = 11,
    Lizard = 12,
    Extra_tokage = 13,
    Huge_tokage = 14,
    Rare_tokage = 15,
    Element = 16,
    Extra_element = 17,
    Huge_element = 18,
    Rare_element = 19,
    Lilith = 20,
    Extra_lilith = 21,
    Huge_lilith = 22,
    Rare_lilith = 23,
    Dragon = 24,
    Long_dra = 25,
    Mizugumo = 26,
    Arkeron = 27,
    Gizmo = 28,
    Loreley = 29,
    Hitogata = 30,
    Perfect = 31,
    Skele = 32,
    Skeking = 33,
    Skeleton = 34,
    Demon = 35,
    Jasin = 36,
    Golem = 37,
    Lady = 38,
    Mimic = 39,
    Mandra = 40,
    Makko = 41,
    Culus = 42,
    // Guest monsters' folders; a guest's master fileName must be spelled the same.
    Guest01 = 43,
    Guest02 = 44,
    Guest03 = 45,
    Guest04 = 46,
    Guest05 = 47,
    // Also what a file name that names no member maps to: no type row has this id.
    Max = 48,
};

namespace Domain::Monster {

enum MonsterEffectId : int {
    NONE = 0,
    DRAGON = 1,
    LONG_DRAGON = 2,
    WATER = 3,
    MANDRA = 4,
};

}  // namespace Domain::Monster

}  // namespace Qel
