// The start data as the stage lists hand it over (ids from 1) and as the battle keeps it.
#include <gtest/gtest.h>

#include "engine/ProcessState.h"
#include "puzzle/PuzzleStartData.h"

namespace Qel {
namespace {

TEST(PuzzleStartData, StoresIdsFromZeroAndLeavesTheDifficulty) {
    eng::ResetProcessState();
    // Before any start data the dungeon reads 1, as the world map expects of a fresh start.
    EXPECT_EQ(PuzzleStartData::DungeonNo, 1);
    EXPECT_EQ(PuzzleStartData::Current().DungeonNo, 1);

    PuzzleStartData::s_difficulty = 1;
    PuzzleStartData::SetPuzzleStartData(2, 3, 1, 0, "2", "0", "D", "S", 4, 900);
    EXPECT_EQ(PuzzleStartData::LandNo, 1);
    EXPECT_EQ(PuzzleStartData::DungeonNo, 2);
    EXPECT_EQ(PuzzleStartData::StageNo, 0);
    EXPECT_EQ(PuzzleStartData::s_iUsePickNum, 4);
    EXPECT_EQ(PuzzleStartData::s_HiScore, 900);
    EXPECT_EQ(PuzzleStartData::s_difficulty, 1);

    eng::ResetProcessState();
    EXPECT_EQ(PuzzleStartData::DungeonNo, 1);
    EXPECT_EQ(PuzzleStartData::s_difficulty, 0);
}

}  // namespace
}  // namespace Qel
