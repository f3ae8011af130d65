// What screens, the board and the battle ask about a monster beyond its raw master
// columns: its attack on screens and in battle, its attribute factor against a hero, its
// class, type, gacha rarity, asset folder, voices, special effect and sheet paths.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "domain/MonsterKinds.h"

namespace Qel::Domain::Monster {

class MonsterUtility {
public:
    MonsterUtility() = delete;

    static constexpr std::array<std::string_view, 20> _monsterClassStr = {
        "Nijiri",  "Gaji",  "Lizard",  "Element",  "Lilith",   "Dragon", "Mizugumo",
        "Arkeron", "Gizmo", "Loreley", "Hitogata", "Skeleton", "Demon",  "Jasin",
        "Golem",   "Lady",  "Mimic",   "Mandra",   "Makko",    "Culus"};
    static constexpr std::array<std::string_view, 5> _monsterTypeStr = {"Normal", "Mutant", "Large",
                                                                        "Rare", "Pure"};

    // The master attack with the plus bonus; a negative plus takes the player's own.
    static float GetMonsterAttack(int monsterID, int plus);
    // monsterLv is a level index (level - 1); -1 reads as the first level.
    static int GetAttack(int monsterID, int monsterLv, int plus);
    // -1 takes the level of the monster as equipped in the save (the first level when the
    // monster is not equipped). At least 1.
    static int GetPuzzleAttack(int monsterID, int monsterLv);
    static float GetAttributeRate(int monsterID, int heroAttr);

    static int GetClass(int monsterID);
    static int GetType(int monsterID);
    static GachaRareType GetRare(int monsterID);
    static MonsterFileType GetMonsterFileType(int monsterID);
    // MonsterFileType::Max for a name that is no member.
    static MonsterFileType FileTypeFromName(std::string_view fileName);
    // Nothing when the voice is "None" or voiceType is not one of the four.
    static std::optional<std::string> GetSoundName(int monsterID, int voiceType);

    static bool IsDragon(int monsterID);
    static bool IsLongDragon(int monsterID);
    static bool IsDemon(int monsterID);
    static bool IsWater(int monsterID);
    static bool IsMandra(int monsterID);
    static bool IsSideOnly(int monsterID);
    static bool IsMatchedMonsterEffectId(int monsterId, int effectId);
    static bool IsDragonEffect(int monsterId) {
        return IsMatchedMonsterEffectId(monsterId, DRAGON);
    }
    static bool IsLongDragonEffect(int monsterId) {
        return IsMatchedMonsterEffectId(monsterId, LONG_DRAGON);
    }
    static bool IsWaterEffect(int monsterId) { return IsMatchedMonsterEffectId(monsterId, WATER); }
    static bool IsMandraEffect(int monsterId) {
        return IsMatchedMonsterEffectId(monsterId, MANDRA);
    }
    static int GetSortNo(int monsterId);
    static std::string GetMonsterPath(int monsterId, int animType);
};

}  // namespace Qel::Domain::Monster
