/*
 * Steps keyframe animations by hand and compares their values, their end, looping, reversal,
 * suspension and reaction to bad input. A keyframe holds a value and a wait, the number of frames
 * until the neighbouring keyframe is reached. Process() advances one frame per call, while
 * Process(ms) collects elapsed time and counts a frame per 30 ms. IntAnimation is driven the same
 * way but yields whole numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/anim/AnimationProc.h"

using Qel::AnimationProc;
using Qel::IAnimationBase;
using Qel::IntAnimation;

namespace {

// One segment from a to b lasting wait frames. The second keyframe's wait of 0 plays no part when
// running forward without a loop. SetFrame gets no curve here, so param from the constructor
// shapes the segment.
AnimationProc TwoKeys(float a, int wait, float b, int param = 0, bool lerp = true) {
    AnimationProc anim(2, lerp, false, param);
    anim.SetFrame(0, a, wait);
    anim.SetFrame(1, b, 0);
    return anim;
}

// Records the value after each step, so the starting value is not in the result and out[i] belongs
// to step i + 1.
std::vector<float> StepFrames(AnimationProc& anim, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        anim.Process();
        out.push_back(anim.GetNowValue());
    }
    return out;
}

}  // namespace

// The end is tested before each step, so it must not be reported early: the flag turns true with
// the fifth step, the one that lands on 1.25.
TEST(AnimationProc, LinearRampEndsOnTheStepThatReachesTheLastKeyframe) {
    AnimationProc anim = TwoKeys(1.0f, 5, 1.25f);
    const float expected[] = {1.05f, 1.1f, 1.15f, 1.2f, 1.25f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(anim.IsEndAnimation()) << "step " << i + 1;
        anim.Process();
        EXPECT_FLOAT_EQ(anim.GetNowValue(), expected[i]) << "step " << i + 1;
    }
    EXPECT_TRUE(anim.IsEndAnimation());
    anim.Process();  // an ended animation stays put
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 1.25f);
}

TEST(AnimationProc, UnsetCurveGivenToTheConstructorIsLinear) {
    AnimationProc anim = TwoKeys(0.0f, 4, 1.0f, IAnimationBase::PARAM_UNSET);
    EXPECT_EQ(StepFrames(anim, 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

// With t the elapsed share of the segment, curve 1 is t^2 and curve 2 is t^4; a negative sign
// mirrors them into 1 - (1 - t)^n. At the first of four frames, curve 2 gives 100 * 0.25^4 =
// 0.390625 and curve -2 gives 100 * (1 - 0.75^4) = 68.359375.
TEST(AnimationProc, PowerCurvesGiveTheirValuesAtEachFrame) {
    struct Case {
        int param;
        float values[4];
    } cases[] = {
        {2, {0.390625f, 6.25f, 31.640625f, 100.f}},
        {-2, {68.359375f, 93.75f, 99.609375f, 100.f}},
        {1, {6.25f, 25.f, 56.25f, 100.f}},
        {-1, {43.75f, 75.f, 93.75f, 100.f}},
    };
    for (const Case& c : cases) {
        AnimationProc anim = TwoKeys(0.f, 4, 100.f, c.param);
        const auto got = StepFrames(anim, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(got[i], c.values[i]) << "curve " << c.param << " frame " << i + 1;
        EXPECT_TRUE(anim.IsEndAnimation());
    }
}

TEST(AnimationProc, ElapsedTimeCountsAFramePerThirtyMillisecondsAndDropsTheRest) {
    AnimationProc anim = TwoKeys(1.0f, 5, 1.25f);
    anim.Process(16.f);
    EXPECT_EQ(anim.GetFrameCount(), 0);
    anim.Process(16.f);
    EXPECT_EQ(anim.GetFrameCount(), 1);
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 1.05f);
    // The ninth call brings the total to 144 ms, still short of the 150 ms that five frames take.
    for (int call = 3; call <= 9; ++call) {
        anim.Process(16.f);
        EXPECT_FALSE(anim.IsEndAnimation()) << "call " << call;
    }
    anim.Process(16.f);  // 160 ms: 5 frames
    EXPECT_TRUE(anim.IsEndAnimation());
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 1.25f);

    // A long frame ends one segment only; the next starts from nothing.
    AnimationProc three(3, true, false, 0);
    three.SetFrame(0, 0.f, 5);
    three.SetFrame(1, 10.f, 5);
    three.SetFrame(2, 20.f, 0);
    three.Process(1000.f);
    EXPECT_EQ(three.GetFrameIndex(), 1);
    EXPECT_EQ(three.GetFrameCount(), 0);
    EXPECT_FLOAT_EQ(three.GetNowValue(), 10.f);
    // 29 ms alone make no frame. Had the 10 ms left over from 1000 ms survived, 39 ms would have
    // counted one.
    three.Process(29.f);
    EXPECT_EQ(three.GetFrameCount(), 0);
}

// The last keyframe's wait matters here: it times the way from 20 back to 0. Three segments of two
// frames make a cycle of six steps, seen twice.
TEST(AnimationProc, LoopCyclesThroughEveryKeyframeAndBackToTheFirst) {
    AnimationProc anim(3, true, true, 0);
    anim.SetFrame(0, 0.f, 2);
    anim.SetFrame(1, 10.f, 2);
    anim.SetFrame(2, 20.f, 2);
    const auto got = StepFrames(anim, 12);
    const std::vector<float> expected = {5, 10, 15, 20, 10, 0, 5, 10, 15, 20, 10, 0};
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(anim.IsEndAnimation());
}

// SetReverse jumps to the last keyframe at once, before any step. The index runs down past
// keyframe 0, so an ended reverse run stands at -1.
TEST(AnimationProc, ReverseRunsFromTheLastKeyframeWithItsWait) {
    AnimationProc anim(3, true, false, 0);
    anim.SetFrame(0, 0.f, 3);
    anim.SetFrame(1, 10.f, 3);
    anim.SetFrame(2, 20.f, 3);
    anim.SetReverse();
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 20.f);
    StepFrames(anim, 3);
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 10.f);
    StepFrames(anim, 3);
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 0.f);
    EXPECT_TRUE(anim.IsEndAnimation());
    EXPECT_EQ(anim.GetFrameIndex(), -1);
    anim.Reset();  // re-arms in the reverse direction
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 20.f);
    EXPECT_FALSE(anim.IsForward());
}

TEST(AnimationProc, WithoutInterpolationTheValueJumpsAtTheSegmentEnd) {
    AnimationProc anim = TwoKeys(0.f, 3, 9.f, 0, false);
    EXPECT_EQ(StepFrames(anim, 3), (std::vector<float>{0, 0, 9}));
}

// After the reset, one step gives 1 again rather than 2, which shows that the position was rewound
// although the suspension stayed.
TEST(AnimationProc, SuspendFreezesAndResetLeavesItSuspended) {
    AnimationProc anim = TwoKeys(0.f, 4, 4.f);
    anim.Process();
    anim.Suspend();
    anim.Process();
    anim.Process(100.f);
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 1.f);
    anim.Reset();
    EXPECT_TRUE(anim.IsSuspend());
    EXPECT_TRUE(anim.IsFirstFrame());
    anim.Resume();
    anim.Process();
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 1.f);
}

// With one keyframe there is no target to step towards, so ten plain steps do not end it; its wait
// of two frames does run out after 60 ms.
TEST(AnimationProc, SingleKeyframeMovesOnlyUnderElapsedTime) {
    AnimationProc anim(1, true, false, 0);
    anim.SetFrame(0, 3.f, 2);
    for (int i = 0; i < 10; ++i) anim.Process();
    EXPECT_FALSE(anim.IsEndAnimation());
    anim.Process(30.f);
    EXPECT_FALSE(anim.IsEndAnimation());
    anim.Process(30.f);
    EXPECT_TRUE(anim.IsEndAnimation());
}

// The order of SetFrame and SetForward decides the curve. Step 3 is halfway through the second
// segment: 100 + 100 * (1 - 0.5^4) = 193.75 on the quartic curve, 150 on the linear one.
TEST(AnimationProc, UnsetCurveTakesTheAnimationsCurrentCurve) {
    // Stored before arming: the constructor's curve (-2, a quartic ease-out).
    AnimationProc fresh(3, true, false, -2);
    fresh.SetFrame(0, 0.f, 2, 0);
    fresh.SetFrame(1, 100.f, 2);
    fresh.SetFrame(2, 200.f, 0);
    fresh.SetForward();
    StepFrames(fresh, 3);
    EXPECT_FLOAT_EQ(fresh.GetNowValue(), 193.75f);

    // Stored after arming into a linear segment: linear.
    AnimationProc armed(3, true, false, -2);
    armed.SetFrame(0, 0.f, 2, 0);
    armed.SetForward();
    armed.SetFrame(1, 100.f, 2);
    armed.SetFrame(2, 200.f, 0);
    StepFrames(armed, 3);
    EXPECT_FLOAT_EQ(armed.GetNowValue(), 150.f);
}

TEST(AnimationProc, BadKeyframesAndZeroLengthsAreHarmless) {
    AnimationProc anim(2, true, false, 0);
    anim.SetFrame(2, 5.f, 1);   // refused: outside the keyframes
    anim.SetFrame(-1, 5.f, 1);  // refused
    // A wait of 0 ends the segment on the first step, at the target value.
    anim.SetFrame(0, 0.f, 0);
    anim.SetFrame(1, 7.f, 0);
    anim.Process();
    EXPECT_TRUE(anim.IsEndAnimation());
    EXPECT_FLOAT_EQ(anim.GetNowValue(), 7.f);

    // Without keyframes the animation counts as ended, even though it is set to loop.
    AnimationProc empty(0, true, true, 0);
    empty.Process();
    empty.Process(100.f);
    empty.Reset();
    EXPECT_TRUE(empty.IsEndAnimation());

    AnimationProc never(2, true, false, 0);  // no keyframes: zero values and waits
    never.Process();
    EXPECT_TRUE(never.IsEndAnimation());
    EXPECT_FLOAT_EQ(never.GetNowValue(), 0.f);
}

// The offset from the segment's start is truncated towards zero, not the sum: falling from 128 by
// 12.8 gives 116, where truncating 115.2 would give 115.
TEST(IntAnimation, RisesAndFallsWithTruncatedSteps) {
    IntAnimation anim(3, false, 0);
    anim.SetFrame(0, 0, 10);
    anim.SetFrame(1, 128, 10);
    anim.SetFrame(2, 0, 0);
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) {
        anim.Process();
        values.push_back(anim.GetNowValue());
    }
    EXPECT_EQ(values[0], 12);  // trunc(12.8)
    EXPECT_EQ(values[9], 128);
    EXPECT_EQ(values[10], 116);  // 128 + trunc(-12.8)
    EXPECT_EQ(values[19], 0);
    EXPECT_TRUE(anim.IsEndAnimation());
}

// A whole number of multiplications is made, so 2.5 counts as 3 and 2^2.5 gives 8. An exponent of
// -3 gives back the base, not a fraction.
TEST(AnimationProc, PowRoundsFractionalExponentsUp) {
    EXPECT_FLOAT_EQ(AnimationProc::Pow(2.f, 0.f), 1.f);
    EXPECT_FLOAT_EQ(AnimationProc::Pow(2.f, -3.f), 2.f);
    EXPECT_FLOAT_EQ(AnimationProc::Pow(2.f, 1.f), 2.f);
    EXPECT_FLOAT_EQ(AnimationProc::Pow(2.f, 2.5f), 8.f);
    EXPECT_FLOAT_EQ(AnimationProc::Pow(0.5f, 4.f), 0.0625f);
}
