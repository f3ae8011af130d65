/*
 * Advances clocks by a fixed 1/30 s and compares them with points worked out by hand for curves,
 * styles, delay, reversal and zero duration. Cases that set no duration rely on the default of one
 * second, so 30 steps make one full pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/TweenClock.h"

namespace eng {
namespace {

constexpr float kFrame = 1.f / 30.f;

struct CurveCase {
    TweenCurve curve;
    TweenStyle style;
    int frames;
    float value;
};

TEST(TweenClock, ValuesAtChosenFrames) {
    // One second, stepped 1/30 s at a time.
    const CurveCase cases[] = {
        {TweenCurve::Linear, TweenStyle::Once, 15, 0.5f},
        {TweenCurve::EaseIn, TweenStyle::Once, 15, 0.25f},
        {TweenCurve::EaseOut, TweenStyle::Once, 15, 0.75f},
        {TweenCurve::EaseInOut, TweenStyle::Once, 6, 0.08f},
        {TweenCurve::Linear, TweenStyle::Once, 45, 1.f},
        {TweenCurve::Linear, TweenStyle::Loop, 36, 0.2f},
        {TweenCurve::Linear, TweenStyle::PingPong, 36, 0.8f},
        {TweenCurve::Linear, TweenStyle::PingPong, 66, 0.2f},
        {TweenCurve::EaseIn, TweenStyle::PingPong, 45, 0.25f},
    };
    // Frames / 30 is the raw progress: 36 frames are 1.2, which Loop wraps to 0.2 and PingPong
    // folds back to 0.8. The curve shapes the result, so EaseInOut at 0.2 gives 2 * 0.2 * 0.2 =
    // 0.08.
    for (const auto& c : cases) {
        TweenClock t;
        t.curve = c.curve;
        t.style = c.style;
        for (int i = 0; i < c.frames; ++i) t.Step(kFrame);
        EXPECT_NEAR(t.Value(), c.value, 1e-3f)
            << static_cast<int>(c.curve) << "/" << static_cast<int>(c.style) << " at frame "
            << c.frames;
    }
}

TEST(TweenClock, FinishesOnceAndHonoursDelay) {
    TweenClock t;
    t.duration = 0.5f;
    t.delay = 0.2f;
    std::vector<int> finishedAt;
    for (int i = 1; i <= 40; ++i) {
        // Running on to step 40 also catches an end reported twice.
        if (t.Step(kFrame)) finishedAt.push_back(i);
        if (i == 6) {
            EXPECT_FLOAT_EQ(t.Factor(), 0.f) << "still in its delay";
        }
    }
    EXPECT_EQ(finishedAt, std::vector<int>{21});  // 6 frames of delay + 15 of movement
    EXPECT_TRUE(t.IsFinished());
}

TEST(TweenClock, ReverseResetAndZeroDuration) {
    TweenClock t;
    for (int i = 0; i < 15; ++i) t.Step(kFrame);
    t.Reverse();
    for (int i = 0; i < 5; ++i) t.Step(kFrame);
    EXPECT_NEAR(t.Factor(), 10.f / 30.f, 1e-4f);
    // Only 10 steps remain on the way back; the extra ones must leave the factor at 0.
    for (int i = 0; i < 20; ++i) t.Step(kFrame);
    EXPECT_TRUE(t.IsFinished());
    EXPECT_FLOAT_EQ(t.Factor(), 0.f);
    t.Play(true);
    t.Reset();
    EXPECT_FLOAT_EQ(t.Factor(), 0.f);
    EXPECT_FALSE(t.IsFinished());

    TweenClock instant;
    instant.duration = 0.f;
    EXPECT_TRUE(instant.Step(kFrame));
    EXPECT_FLOAT_EQ(instant.Value(), 1.f);
}

}  // namespace
}  // namespace eng
