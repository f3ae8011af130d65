// The kinds of board block. A monster's block type is the board level it stands for (its
// master blockLv minus 1); the special blocks follow the five levels.
#pragma once

namespace Qel {

enum BlockType : int {
    BlockTypeLevel1 = 0,
    BlockTypeLevel2 = 1,
    BlockTypeLevel3 = 2,
    BlockTypeLevel4 = 3,
    BlockTypeLevel5 = 4,
    BlockTypeLevelMax = 5,
    BlockTypeClay = 5,  // shares its value with BlockTypeLevelMax on purpose
    BlockTypeOjama = 6,
    BlockTypeHard = 7,
    BlockTypeRoulette = 8,
    BlockTypeMax = 9,
};

// The five monster block levels, 0 to 4.
inline constexpr int kMonsterBlockLevels = 5;
inline constexpr bool IsMonsterBlockLevel(int blockLevel) {
    return blockLevel >= BlockTypeLevel1 && blockLevel <= BlockTypeLevel5;
}

}  // namespace Qel
