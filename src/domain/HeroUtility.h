// Questions about heroes over the hero entity of the domain holder: rarity, the special
// attack an attack pattern encodes, attribute, animation sheet paths, rarity names and
// panels.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "domain/HeroKinds.h"
#include "domain/MonsterKinds.h"

namespace Qel::Domain::Hero {

class HeroUtility {
public:
    static constexpr std::string_view AbbreviateNormal = "N";
    static constexpr std::string_view AbbreviateRare = "R";
    static constexpr std::string_view AbbreviateSuperRare = "SR";
    static constexpr std::string_view AbbreviateUltraRare = "UR";
    // The codes of the special attacks in TypeSpecialAttack order; the first one found in a
    // pattern wins, so the order matters ("VTL" is found before "TL").
    static const std::array<std::string_view, TypeSpAtk_Max> TYPE_SPECIAL_ATTACK_STR;

    HeroUtility() = delete;

    // Any text other than the four abbreviations (lower case, empty) is Normal.
    static HeroRarityType GetRarityType(std::string_view abbreviateName);
    static HeroRarityType GetHeroRarityType(int id);
    // Heroes of that rarity in the hero table (counted over its records, so gaps in the ids
    // do not matter).
    static int GetHeroNum(HeroRarityType rarityType);
    static TypeSpecialAttack GetAttack(std::string_view typeStr);
    static TypeSpecialAttack GetAttack(int id);
    // "_H" in the pattern: the special attack leaves Hard blocks.
    static bool IsSpecialAttackType(std::string_view typeStr);
    static bool IsSpecialAttackType(int id);
    static CharaAttr GetAttribute(int id);
    // From the stored attribute value (1 Normal, 2 Physics, 3 Magic).
    static CharaAttr AttributeOfValue(int storedValue);
    static std::string GetHeroPath(int heroId, int animType);
    static std::string GetHeroRarityIcon(int heroId);
    static std::string GetAbbreviateRarityName(int rarityType);
    static std::string GetAbbreviateRarityName(std::string_view abbreviateName);
    static std::string GetRarityName(int rarityType);
    static std::string GetRarityName(std::string_view abbreviateName);
};

}  // namespace Qel::Domain::Hero
