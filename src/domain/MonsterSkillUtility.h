// The battle's and the screens' questions about the equipped skills: turn counts, the
// highest useful skill level, the effects of a block level's skills and the icons of
// passive effects. type is MonsterSkillData::SkillType (1 active, 2 passive).
#pragma once

#include <string>
#include <string_view>

#include "domain/SkillEffect.h"

namespace Qel::Domain::Monster {

class MonsterSkillUtility {
public:
    MonsterSkillUtility() = delete;

    static int GetSkillTurnCount(int blockType);
    static int GetMaxSkillLv(int id);
    static const Skill::SkillEffect* GetSkillEffect(int blockLevel, std::string_view effectID,
                                                    int type);
    static float GetEffectValue(int eBlockType, std::string_view effectID, int type);
    static float GetEffectRate(int eBlockType, std::string_view effectID, int type);
    static float GetEffectTime(int eBlockType, std::string_view effectID, int type);
    static std::string GetTarget(int eBlockType, std::string_view effectID, int type);
    static int GetRangeVertical(int eBlockType, std::string_view effectID, int type);
    static int GetRangeHorizontal(int eBlockType, std::string_view effectID, int type);
    static int GetGroup(int eBlockType, std::string_view effectID, int type);
    // The target text equals the game text textID; false without the text table.
    static bool IsSameTargetName(int block, std::string_view effectID, int type, int textID);

    // The icon of a passive effect id, decided for "24" and "22" by the block level's own
    // passive effect of that id.
    static std::string GetPassiveIconName(std::string_view id, int block);
    // The same with the deciding number given (the effect time for "24", the value for "22").
    static std::string GetPassiveIconName(std::string_view skillID, float value);
};

}  // namespace Qel::Domain::Monster
