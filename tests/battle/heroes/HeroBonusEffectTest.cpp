// The hero bonus label's motion: held at its start keys through the delay, then a rise of 100
// over 30 frames with the alpha held for the first 15 and gone by the last; a stop ends it.
#include <gtest/gtest.h>

#include "battle/heroes/HeroBonusEffect.h"

namespace {

using Qel::Battle::HeroBonusEffect;

// One animation frame of elapsed time, in milliseconds.
constexpr float kStepMs = 30.f;

TEST(HeroBonusEffect, HoldsThroughItsDelayThenRisesAndFadesOverThirtyFrames) {
    HeroBonusEffect effect;
    EXPECT_FALSE(effect.IsDraw);
    effect.Start(500, {40, 300}, {0, 0}, 10, false);
    ASSERT_TRUE(effect.IsDraw);

    struct Expect {
        int frame;  // frames of Update after Start
        float y, alpha;
        bool drawn;
    };
    // Frames 1..10 are the delay; motion frame k is update 10 + k.
    const Expect table[] = {
        {0, 300, 1, true},
        {5, 300, 1, true},
        {10, 300, 1, true},
        {11, 300 - 50.f / 15, 1, true},
        {25, 250, 1, true},
        {32, 250 - 50.f * 7 / 15, 1 - 7.f / 15, true},
        {39, 200 + 50.f / 15, 1.f / 15, true},
        {40, 200, 0, false},
        {60, 200, 0, false},
    };
    int done = 0;
    for (const Expect& e : table) {
        for (; done < e.frame; ++done) effect.Update(kStepMs);
        EXPECT_NEAR(effect.Y(), e.y, 1e-3) << "frame " << e.frame;
        EXPECT_NEAR(effect.Alpha(), e.alpha, 1e-4) << "frame " << e.frame;
        EXPECT_EQ(effect.IsDraw, e.drawn) << "frame " << e.frame;
        EXPECT_FLOAT_EQ(effect.X(), 40) << "frame " << e.frame;
        EXPECT_FLOAT_EQ(effect.Scale(), HeroBonusEffect::kScale) << "frame " << e.frame;
    }
}

TEST(HeroBonusEffect, ARestartBeginsAgainFromItsNewStartAndAStopEndsIt) {
    HeroBonusEffect effect;
    effect.Start(1, {0, 100}, {0, 0}, 0, true);
    for (int i = 0; i < 20; ++i) effect.Update(kStepMs);
    ASSERT_LT(effect.Y(), 100.f);
    // A second bonus while the first still rises: its own start point and delay.
    effect.Start(2, {10, 500}, {0, 0}, 3, false);
    EXPECT_FLOAT_EQ(effect.Y(), 500);
    EXPECT_FLOAT_EQ(effect.Alpha(), 1);
    for (int i = 0; i < 3; ++i) effect.Update(kStepMs);
    EXPECT_FLOAT_EQ(effect.Y(), 500);
    effect.Update(kStepMs);
    EXPECT_LT(effect.Y(), 500.f);

    effect.Stop();
    EXPECT_FALSE(effect.IsDraw);
    const float y = effect.Y();
    effect.Update(kStepMs);
    EXPECT_FLOAT_EQ(effect.Y(), y) << "a stopped label stays where it was";
}

}  // namespace
