// The composition preview on a five-row level table (levels 1 to 5 from 0, 100, 300, 600 and
// 1000 experience): the level walk, the experience cap at the limit, a base outside the rows,
// and the cost with the Start rule compared in 64 bits.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "monster_growth/compose/ComposeExp.h"

namespace {

using Qel::Growth::CanStartCompose;
using Qel::Growth::ComposeBaseValues;
using Qel::Growth::ComposeCost;
using Qel::Growth::ComposePreview;
using Qel::Growth::NeedExp;
using Qel::Growth::PreviewCompose;

const std::vector<NeedExp> kNeedExps{{1, 0}, {2, 100}, {3, 300}, {4, 600}, {5, 1000}};

struct WalkCase {
    const char* name;
    ComposeBaseValues base;
    int64_t baits;
    int getExp, nextLevel, afterExp;
    float bar;
    int maxExp;
    bool walked;
};

TEST(ComposePreview, WalksTheLevelsTheBaitsReachAndCapsAtTheLimit) {
    const WalkCase cases[] = {
        // Worth exactly the next level: the whole span of the new level still to go.
        {"exactly one level", {2, 5, 100}, 200, 200, 3, 300, 0.f, 300, true},
        {"within the level", {2, 5, 100}, 50, 50, 2, 150, 0.25f, 200, true},
        {"several levels", {1, 5, 50}, 700, 700, 4, 250, 0.375f, 400, true},
        // Past the limit: the gain is what the limit takes, the bar full.
        {"past the limit", {2, 4, 150}, 1000, 450, 4, 0, 1.f, 400, true},
        {"onto the last row", {4, 5, 600}, 400, 400, 5, 0, 1.f, 0, true},
        // Worth nothing: the base's own progress.
        {"baits worth 0", {2, 5, 150}, 0, 0, 2, 150, 0.25f, 0, false},
        {"base at its limit", {5, 5, 1000}, 300, 300, 5, 0, 0.f, 0, false},
        // Below its limit but past the rows: no progress rather than a read past them.
        {"level past the rows", {5, 7, 1000}, 0, 0, 5, 0, 0.f, 0, false},
        {"below the first row", {0, 5, 0}, 0, 0, 0, 0, 0.f, 0, false},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ComposePreview p = PreviewCompose(&kNeedExps, c.base, c.baits);
        EXPECT_EQ(p.getExp, c.getExp);
        EXPECT_EQ(p.nextLevel, c.nextLevel);
        EXPECT_EQ(p.nextCalculateLevel, c.nextLevel - 1);
        EXPECT_EQ(p.afterExp, c.afterExp);
        EXPECT_FLOAT_EQ(p.expValue, c.bar);
        EXPECT_EQ(p.maxExp, c.maxExp);
        EXPECT_EQ(p.walked, c.walked);
    }
}

TEST(ComposePreview, WithoutRowsShowsNoProgress) {
    const ComposePreview alone = PreviewCompose(nullptr, {2, 5, 150}, 0);
    EXPECT_EQ(alone.afterExp, 0);
    EXPECT_FLOAT_EQ(alone.expValue, 0.f);
    const ComposePreview fed = PreviewCompose(nullptr, {2, 5, 150}, 500);
    EXPECT_EQ(fed.nextLevel, 2);
    EXPECT_EQ(fed.getExp, 500);
    EXPECT_FLOAT_EQ(fed.expValue, 0.f);
}

TEST(ComposeCost, IsTheCurrentLevelsPriceAndStartNeedsThePowerToPayIt) {
    EXPECT_EQ(ComposeCost(200, 10, true), 6000);
    EXPECT_EQ(ComposeCost(200, 10, false), 0) << "free during the main tutorial";
    const ComposeBaseValues base{10, 20, 0};
    EXPECT_TRUE(CanStartCompose(1, base, 6000, 6000));
    EXPECT_FALSE(CanStartCompose(1, base, 6000, 5999));
    EXPECT_FALSE(CanStartCompose(0, base, 0, 6000)) << "no bait";
    EXPECT_TRUE(CanStartCompose(1, base, 0, 0)) << "baits worth nothing";
    EXPECT_FALSE(CanStartCompose(1, {20, 20, 0}, 0, 6000)) << "at the limit";
    // A cost past 32 bits is not cut down to something the header's power can pay.
    const int64_t huge = ComposeCost(INT_MAX, 90, true);
    EXPECT_GT(huge, int64_t{UINT32_MAX});
    EXPECT_FALSE(CanStartCompose(1, base, huge, UINT32_MAX));
}

}  // namespace
