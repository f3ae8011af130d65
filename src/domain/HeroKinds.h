// The enumerations that name what a hero is and does: job class (hero type) and the special
// attack an attack pattern encodes. Rarity and the animation indexes are the hero tables'
// own enumerations, used here as they are.
#pragma once

#include "masterdata/MasterCsvHeroAnimation.h"
#include "masterdata/MasterCsvHeroRecord.h"

namespace Qel::Domain::Hero {

using Data::Master::Csv::HeroRarityType;

enum HeroType : int {
    HeroTypeHero = 0,
    HeroTypeWarrior = 1,
    HeroTypePriest = 2,
    HeroTypeWizard = 3,
    HeroTypeBudo = 4,
    HeroTypeProphet = 5,
    HeroTypeHunter = 6,
    HeroTypeIronman = 7,
    HeroTypeAlchemist = 8,
    HeroTypePirate = 9,
    HeroTypeMaou = 10,
    HeroTypeMax = 11,
};

enum TypeSpecialAttack : int {
    TypeSpAtk_Random1 = 0,
    TypeSpAtk_Random2,
    TypeSpAtk_Random3,
    TypeSpAtk_Random6,
    TypeSpAtk_Random10,
    TypeSpAtk_Vert1_L,
    TypeSpAtk_Vert2_L,
    TypeSpAtk_Vert3_L,
    TypeSpAtk_Vert6_L,
    TypeSpAtk_Vert6X2_L,
    TypeSpAtk_Vert1_R,
    TypeSpAtk_Vert2_R,
    TypeSpAtk_Vert3_R,
    TypeSpAtk_Vert6_R,
    TypeSpAtk_Vert6X2_R,
    TypeSpAtk_Horz1_D,
    TypeSpAtk_Horz2_D,
    TypeSpAtk_Horz4_D,
    TypeSpAtk_Horz7_D,
    TypeSpAtk_Horz1_T,
    TypeSpAtk_Horz2_T,
    TypeSpAtk_Horz4_T,
    TypeSpAtk_Horz7_T,
    TypeSpAtk_Cross,
    TypeSpAtk_Cross2,
    TypeSpAtk_Half,
    TypeSpAtk_Tilt,
    TypeSpAtk_BlockLv1,
    TypeSpAtk_BlockLv2,
    TypeSpAtk_BlockLv3,
    TypeSpAtk_BlockLv4,
    TypeSpAtk_BlockLv5,
    TypeSpAtk_All,
    TypeSpAtk_Max,
};
static_assert(TypeSpAtk_All == 32 && TypeSpAtk_Vert3_R == 12);

}  // namespace Qel::Domain::Hero
