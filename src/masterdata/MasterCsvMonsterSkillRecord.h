// One skill of "monster_skill.csv": kind, name and text, three effects with value, target
// and rate, the shared duration and board range, the turn count per skill level and the
// key of the active skill's cut-in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvMonsterSkillRecord {
    static constexpr int kFieldCount = 35;
    static constexpr int MAX_SKILL_LV = 10;
    // The turn count of a level that is not 1 to 10.
    static constexpr int kTurnOutsideLevels = 99;
    explicit MasterCsvMonsterSkillRecord(const MasterCsvRow& row);

    static int32_t TryParseInt(std::string_view text) { return ConvertClass::TryParseInt(text); }
    static float TryParseFloat(std::string_view text) { return ConvertClass::TryParseFloat(text); }

    // The turn count at skill level 1 to 10 (turnLv1 .. turnLv10); 99 for any other level.
    int GetTurn(int level) const {
        return level >= 1 && level <= MAX_SKILL_LV ? turnLv[static_cast<size_t>(level - 1)]
                                                   : kTurnOutsideLevels;
    }
    // The highest level the skill reaches: the last level, going up from 1, whose turn
    // count is above 0 and not above the smallest positive count before it (from 100).
    // 0 when no level has a positive count.
    int GetMaxSkillLevel() const;

    int skillID;
    int skillType;  // 1 active, 2 passive
    MasterText skillName;
    MasterText skillText;  // "\n" in the file is a line break
    int effectID1;
    float effectValue1;
    MasterText target1;
    int effectID2;
    float effectValue2;
    MasterText target2;
    int effectID3;
    float effectValue3;
    MasterText target3;
    int effectTime;     // shared by the three effects
    int rangeVertical;  // board extent of the block effects
    int rangeHorizontal;
    int group;
    std::array<int, MAX_SKILL_LV> turnLv;  // turnLv[0] is turnLv1
    MasterText client;                     // cut-in key of an active skill
    int patternID;                         // carried only
    int materialExp;                       // carried only
    float effectRate1;                     // percent
    float effectRate2;
    float effectRate3;
    MasterText created;  // carried only
    MasterText updated;  // carried only
};

}  // namespace Qel::Data::Master::Csv
