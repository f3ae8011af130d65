/*
 * Turns the codes stored for a hero into enums, names and resource paths. The overloads taking an
 * id fetch the stored text or number from the hero entity and pass it to the overload that
 * interprets it, so each decoding rule lives in one place. Without an entity they pass on an empty
 * text or 0, which the decoders map to their defaults. Names and icons are then picked by using
 * the decoded enum as an index into the constant arrays.
 */
#include "domain/HeroUtility.h"

#include "domain/GlobalData.h"
#include "domain/HeroTypeUtility.h"

namespace Qel::Domain::Hero {

// The position of a code is its TypeSpecialAttack value, so both must change together. A list
// shorter than TypeSpAtk_Max would end in empty entries, and as an empty text is found in any
// pattern, GetAttack would stop at the first of them.
const std::array<std::string_view, TypeSpAtk_Max> HeroUtility::TYPE_SPECIAL_ATTACK_STR{
    "R1",  "R2",  "R3",  "R6",  "RA",  "V1L", "V2L", "V3L", "V6L", "VTL", "V1R",
    "V2R", "V3R", "V6R", "VTR", "H1D", "H2D", "H4D", "H7D", "H1T", "H2T", "H4T",
    "H7T", "VH",  "CS",  "HF",  "TL",  "B1",  "B2",  "B3",  "B4",  "B5",  "AL",
};

namespace {

const HeroEntity* Entity() {
    return Core::GlobalData::Instance().HeroEntity();
}

constexpr std::array<std::string_view, 4> kRarityNames{"N", "R", "超R", "超絶R"};
constexpr std::array<std::string_view, 4> kRarityIcons{"rarity_panel01", "rarity_panel02",
                                                       "rarity_panel03", "rarity_panel04"};
// Indexed by animType: 0 gives "_wait", 4 gives "_attack_d", 12 gives "_wake".
constexpr std::array<std::string_view, 13> kAnimSuffix{
    "_wait",      "_walk_d", "_walk_u", "_walk_h", "_attack_d", "_attack_h", "_attack_u",
    "_attack_sp", "_dead",   "_win",    "_sleep",  "_sleeping", "_wake"};

}  // namespace

// Compares whole texts, so "SR" is not taken for "R".
HeroRarityType HeroUtility::GetRarityType(std::string_view abbreviateName) {
    if (abbreviateName == AbbreviateRare) return HeroRarityType::Rare;
    if (abbreviateName == AbbreviateSuperRare) return HeroRarityType::SuperRare;
    if (abbreviateName == AbbreviateUltraRare) return HeroRarityType::UltraRare;
    return HeroRarityType::Normal;
}

HeroRarityType HeroUtility::GetHeroRarityType(int id) {
    const auto* e = Entity();
    return GetRarityType(e ? e->GetHeroRarityTypeStr(id) : std::string{});
}

// The table counts the four rarities together and the switch picks one; a value outside the enum
// falls through to 0.
int HeroUtility::GetHeroNum(HeroRarityType rarityType) {
    const auto* e = Entity();
    const auto* table = e ? e->GetMasterCsvHero() : nullptr;
    if (!table) return 0;
    const auto count = table->CountHeroesByRarity();
    switch (rarityType) {
        case HeroRarityType::Normal:
            return count.normal;
        case HeroRarityType::Rare:
            return count.rare;
        case HeroRarityType::SuperRare:
            return count.superRare;
        case HeroRarityType::UltraRare:
            return count.ultraRare;
    }
    return 0;
}

// Looks for each code anywhere in the pattern, in array order and not by place in the text.
// "V2L_H" contains none of the R codes nor "V1L", so it stops at "V2L", index 6; the "_H" is left
// to IsSpecialAttackType.
TypeSpecialAttack HeroUtility::GetAttack(std::string_view typeStr) {
    for (int i = 0; i < TypeSpAtk_Max; ++i)
        if (typeStr.find(TYPE_SPECIAL_ATTACK_STR[static_cast<size_t>(i)]) != std::string_view::npos)
            return static_cast<TypeSpecialAttack>(i);
    return TypeSpAtk_Random1;
}

TypeSpecialAttack HeroUtility::GetAttack(int id) {
    const auto* e = Entity();
    return GetAttack(e ? e->GetAttackPattern(id) : std::string{});
}

bool HeroUtility::IsSpecialAttackType(std::string_view typeStr) {
    return typeStr.find("_H") != std::string_view::npos;
}

bool HeroUtility::IsSpecialAttackType(int id) {
    const auto* e = Entity();
    return IsSpecialAttackType(e ? e->GetAttackPattern(id) : std::string{});
}

CharaAttr HeroUtility::AttributeOfValue(int storedValue) {
    switch (storedValue) {
        case 2:
            return CharaAttr::Physics;
        case 3:
            return CharaAttr::Magic;
        default:
            return CharaAttr::Normal;
    }
}

CharaAttr HeroUtility::GetAttribute(int id) {
    const auto* e = Entity();
    return AttributeOfValue(e ? e->GetAttributeValue(id) : 0);
}

// The file name goes in twice, as folder and inside the sheet name: file "abc" with animType 4
// gives "Hero/abc/puz_abc_01_attack_d". An animType outside 0 to 12 adds no suffix.
std::string HeroUtility::GetHeroPath(int heroId, int animType) {
    const auto file =
        HeroTypeUtility::GetFileName(HeroTypeUtility::GetHeroType(heroId)).value_or("");
    std::string path = "Hero/" + file + "/puz_" + file + "_01";
    if (animType >= 0 && animType < static_cast<int>(kAnimSuffix.size()))
        path += kAnimSuffix[static_cast<size_t>(animType)];
    return path;
}

std::string HeroUtility::GetHeroRarityIcon(int heroId) {
    return std::string(kRarityIcons[static_cast<size_t>(GetHeroRarityType(heroId))]);
}

std::string HeroUtility::GetAbbreviateRarityName(int rarityType) {
    static constexpr std::array<std::string_view, 4> kAbbrev{
        AbbreviateNormal, AbbreviateRare, AbbreviateSuperRare, AbbreviateUltraRare};
    return rarityType >= 0 && rarityType < 4 ? std::string(kAbbrev[static_cast<size_t>(rarityType)])
                                             : std::string{};
}

// Goes through the enum and back, which normalises the text: "SR" stays "SR", while an unknown
// "sr" becomes "N".
std::string HeroUtility::GetAbbreviateRarityName(std::string_view abbreviateName) {
    return GetAbbreviateRarityName(static_cast<int>(GetRarityType(abbreviateName)));
}

std::string HeroUtility::GetRarityName(int rarityType) {
    return rarityType >= 0 && rarityType < 4
               ? std::string(kRarityNames[static_cast<size_t>(rarityType)])
               : std::string{};
}

std::string HeroUtility::GetRarityName(std::string_view abbreviateName) {
    return GetRarityName(static_cast<int>(GetRarityType(abbreviateName)));
}

}  // namespace Qel::Domain::Hero
