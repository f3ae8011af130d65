// The built-in experience table at its thresholds: the level from experience and the
// experience still needed, on the shipped table and on a table whose level 0 starts above 0.
#include <gtest/gtest.h>

#include <optional>

#include "core/MonsterExperienceInfo.h"
#include "core/savedata/ServerSaveData.h"

namespace Qel {
namespace {

TEST(MonsterExperienceInfo, ShippedTableAtItsThresholds) {
    const MonsterExperienceInfo info;
    ASSERT_EQ(info.GetNumRow(), 60);  // six rarities of ten levels
    for (int rarity : {0, 3, 5}) {
        for (int block : {0, 4}) {
            auto at = [&](int level) {
                return info.GetFirstHasExperiencePointByRarityAndLevel(rarity, level, block);
            };
            ASSERT_LT(at(5), at(6));
            EXPECT_EQ(info.GetLevelByRankAndNowExperiencePoint_StartsWith0(rarity, at(5), block),
                      5);
            EXPECT_EQ(
                info.GetLevelByRankAndNowExperiencePoint_StartsWith0(rarity, at(5) - 1, block), 4);
            EXPECT_EQ(info.GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(
                          rarity, at(5), block),
                      at(6) - at(5));
            EXPECT_EQ(info.GetLevelByRankAndNowExperiencePoint_StartsWith0(rarity, at(9), block),
                      9);
            EXPECT_EQ(info.GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(
                          rarity, at(9), block),
                      0);
            EXPECT_EQ(info.GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(
                          rarity, at(9) + 500, block),
                      0);
        }
    }
    EXPECT_EQ(MonsterExperienceInfo::GetRowFromRarityAndLevel(3, 7), 37);
}

TEST(MonsterExperienceInfo, BelowTheFirstThreshold) {
    // One rarity whose level 0 begins at 10 (block level 1) and 20 (block level 2).
    const auto info = MonsterExperienceInfo::FromText(
        "10,20,0,0,0\n30,40,0,0,0\n50,60,0,0,0\n70,80,0,0,0\n90,100,0,0,0\n"
        "110,120,0,0,0\n130,140,0,0,0\n150,160,0,0,0\n170,180,0,0,0\n190,200,0,0,0");
    EXPECT_EQ(info.GetLevelByRankAndNowExperiencePoint_StartsWith0(0, 9, 0), -1);
    EXPECT_EQ(info.GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(0, 9, 0), 1);
    EXPECT_EQ(info.GetLevelByRankAndNowExperiencePoint_StartsWith0(0, 10, 0), 0);
    EXPECT_EQ(info.GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(0, 10, 0), 20);
    EXPECT_EQ(info.GetLevelByRankAndNowExperiencePoint_StartsWith0(0, 199, 1), 8);
    EXPECT_EQ(info.GetRequireExperiencePointToNextLevelByRankAndNowExperiencePoint(0, 199, 1), 1);

    // A new record's experience is the level-0 threshold of its rarity and block level.
    SaveDataMonsterMaster::SetLookup([](int) {
        return std::optional(SaveDataMonsterMasterInfo{0, 0, 0, 1});
    });
    SaveDataMonster m;
    m.SetLevel(4);
    m.Initialize(12, info);
    EXPECT_EQ(m.mId, 12);
    EXPECT_EQ(m.mExperiencePoint, 20u);
    EXPECT_EQ(m.mLevel_StartsWith0, 0);
    SaveDataMonsterMaster::SetLookup({});
}

}  // namespace
}  // namespace Qel
