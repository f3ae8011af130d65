/*
 * Looks up experience thresholds in a CSV table and turns a monster's total experience into its
 * level and the amount missing to the next one. The lookups share one threshold getter, which maps
 * rarity and level to a row and block level to a column.
 */
#include "core/MonsterExperienceInfo.h"

namespace Qel {

MonsterExperienceInfo::MonsterExperienceInfo() {
    Read("data/CSV/monsterEXP", false);
}

MonsterExperienceInfo MonsterExperienceInfo::FromText(std::string_view csvText) {
    // The tag constructor skips the read of the built-in resource, so the table holds only the
    // given text.
    MonsterExperienceInfo info{FromTextTag{}};
    info.ReadText(csvText, false);
    return info;
}

int MonsterExperienceInfo::GetFirstHasExperiencePointByRarityAndLevel(int rarity, int level,
                                                                      int blockLevel) const {
    return GetByIndexI(GetRowFromRarityAndLevel(rarity, level), blockLevel);
}

int MonsterExperienceInfo::GetLevelByRankAndNowExperiencePoint_StartsWith0(int rarity, int64_t exp,
                                                                           int blockLevel) const {
    // Searching from the top makes the highest level win when neighbouring levels share a
    // threshold.
    for (int level = kLevelCount - 1; level >= 0; --level) {
        if (GetFirstHasExperiencePointByRarityAndLevel(rarity, level, blockLevel) <= exp)
            return level;
    }
    return -1;
}

int64_t MonsterExperienceInfo::GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(
    int rarity, int64_t exp, int blockLevel) const {
    const int level = GetLevelByRankAndNowExperiencePoint_StartsWith0(rarity, exp, blockLevel);
    if (level == kLevelCount - 1) return 0;
    // Level -1 means level 0 isn't reached yet, so that is the next one.
    const int next = level < 0 ? 0 : level + 1;
    return GetFirstHasExperiencePointByRarityAndLevel(rarity, next, blockLevel) - exp;
}

}  // namespace Qel
