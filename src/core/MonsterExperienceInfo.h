// The built-in experience table of monsters ("data/CSV/monsterEXP"): the experience at
// which each level begins, per rarity and block level. Row rarity x 10 + level (both from
// 0), one column per block level 1 to 5.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/CSVReader.h"

namespace Qel {

class MonsterExperienceInfo : public CSVReader {
public:
    static constexpr int kLevelCount = 10;
    enum Column : int {
        Column_HasExperiencePoint_BlockLevel1 = 0,
        Column_HasExperiencePoint_BlockLevel2 = 1,
        Column_HasExperiencePoint_BlockLevel3 = 2,
        Column_HasExperiencePoint_BlockLevel4 = 3,
        Column_HasExperiencePoint_BlockLevel5 = 4,
    };

    // Reads the built-in resource; every line is a row (there is no header line).
    MonsterExperienceInfo();
    // A table read from text instead, for the data tools and tests.
    static MonsterExperienceInfo FromText(std::string_view csvText);

    static int GetRowFromRarityAndLevel(int rarity, int level) {
        return rarity * kLevelCount + level;
    }
    // The experience a monster of that rarity and block level (0 to 4) holds on reaching
    // the level (0-based).
    int GetFirstHasExperiencePointByRarityAndLevel(int rarity, int level, int blockLevel) const;
    // The highest level (0-based) whose threshold is at or below exp; -1 when exp is below
    // every threshold of the rarity.
    int GetLevelByRankAndNowExperiencePoint_StartsWith0(int rarity, int64_t exp,
                                                        int blockLevel) const;
    // Experience still needed for the next level: 0 at the top level, the level-0
    // threshold minus exp below every threshold.
    int64_t GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(int rarity, int64_t exp,
                                                                            int blockLevel) const;

private:
    struct FromTextTag {};
    explicit MonsterExperienceInfo(FromTextTag) {}
};

}  // namespace Qel
