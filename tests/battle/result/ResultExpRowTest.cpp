// The experience rows' movement: a monster or the player across a level, with the
// counts of experience still needed and the bars, and the odd bounds a server may send.
#include <gtest/gtest.h>

#include "battle/result/ResultExpRow.h"

namespace Qel::Battle {
namespace {

MonsterExpFigures Level10(int64_t gained) {
    MonsterExpFigures m{10, 10, 50, 950, 950 + gained, 900, 900, 999, 999};
    if (950 + gained >= 1000) m = {10, 11, 50, 950, 950 + gained, 900, 1000, 999, 1199};
    return m;
}

// Steps a stage to its end, checking the first and last values on the way.
void Walk(const ExpStage& stage, int64_t countFrom, int64_t countTo, float barFrom, float barTo,
          int frames) {
    ResultExpRow row;
    row.Arm(stage);
    EXPECT_EQ(row.Count(), countFrom);
    EXPECT_FLOAT_EQ(row.Bar(), barFrom);
    for (int i = 0; i < frames - 1; ++i) row.Process();
    EXPECT_FALSE(row.IsEnd());
    row.Process();
    EXPECT_TRUE(row.IsEnd());
    EXPECT_EQ(row.Count(), countTo);
    EXPECT_FLOAT_EQ(row.Bar(), barTo);
}

TEST(ResultExpRow, AMonsterWithinItsLevelCountsDownAndFillsOverThirtyFrames) {
    const ExpRowPlan plan = ResultExpRow::PlanMonster(Level10(30));
    EXPECT_FALSE(plan.second);
    Walk(plan.first, 50, 20, 0.5f, 0.8f, 30);
}

TEST(ResultExpRow, AMonsterRisingFillsTheOldLevelThenCountsFromTheNewLevelsStart) {
    const ExpRowPlan plan = ResultExpRow::PlanMonster(Level10(100));
    EXPECT_EQ(plan.levelAfter, 11);
    Walk(plan.first, 50, 0, 0.5f, 1.f, 15);
    ASSERT_TRUE(plan.second);
    // 1,200 - 1,000: what the new level needs, not the threshold 1,200 itself.
    Walk(*plan.second, 200, 150, 0.f, 0.25f, 15);
}

TEST(ResultExpRow, OddBoundsGiveFullBarsAndNoWrap) {
    struct Case {
        const char* what;
        MonsterExpFigures m;
        int64_t countFrom, countTo;
        float barFrom, barTo;
    };
    const Case cases[] = {
        // At the maximum level the bound is the end: no "+1".
        {"at the maximum level", {50, 50, 50, 5000, 5000, 5000, 5000, 5000, 5000}, 0, 0, 1, 1},
        {"equal bounds", {3, 3, 10, 300, 300, 300, 300, 299, 299}, 0, 0, 1, 1},
        // Experience past the bound would wrap an unsigned count.
        {"experience past the bound", {3, 3, 10, 500, 600, 300, 300, 399, 399}, 0, 0, 1, 1},
        {"nothing in the answer", {}, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExpRowPlan plan = ResultExpRow::PlanMonster(c.m);
        EXPECT_EQ(plan.first.countFrom, c.countFrom);
        EXPECT_EQ(plan.first.countTo, c.countTo);
        EXPECT_FLOAT_EQ(plan.first.barFrom, c.barFrom);
        EXPECT_FLOAT_EQ(plan.first.barTo, c.barTo);
    }
    // A rise with no gain (equal experiences) still ends, in whole frames of at most 30.
    const ExpRowPlan rise = ResultExpRow::PlanMonster({3, 4, 10, 400, 400, 300, 400, 399, 499});
    EXPECT_GE(rise.first.frames, 0);
    EXPECT_LE(rise.first.frames, ResultExpRow::kFrames);
    EXPECT_EQ(ResultExpRow::CalculateSliderValue(7, 7, 3), 1.f);
    EXPECT_EQ(ResultExpRow::CalculateSliderValue(0, 10, -5), 0.f);
}

TEST(ResultExpRow, ThePlayerRisingRunsASecondStageFromTheNewRanksStart) {
    // Rank 3 (200 to 300) at 250 gaining 100: the old rank fills in 15 frames, then the new
    // (300 to 500) counts 200 down to 150 and fills a quarter.
    const ExpRowPlan plan = ResultExpRow::PlanPlayer({3, 4, 250, 200, 300, 350, 300, 500});
    EXPECT_EQ(plan.levelAfter, 4);
    Walk(plan.first, 50, 0, 0.5f, 1.f, 15);
    ASSERT_TRUE(plan.second);
    Walk(*plan.second, 200, 150, 0.f, 0.25f, 15);

    const ExpRowPlan within = ResultExpRow::PlanPlayer({3, 3, 250, 200, 300, 280, 200, 300});
    EXPECT_FALSE(within.second);
    Walk(within.first, 50, 20, 0.5f, 0.8f, 30);
    // Nothing gained and equal bounds: full bars, a count of nothing.
    const ExpRowPlan none = ResultExpRow::PlanPlayer({3, 3, 250, 250, 250, 250, 250, 250});
    EXPECT_EQ(none.first.countFrom, 0);
    EXPECT_FLOAT_EQ(none.first.barTo, 1.f);
    Walk(ResultExpRow::PrimePlayer(500), 0, 500, 0.f, 0.2f, 30);
}

}  // namespace
}  // namespace Qel::Battle
