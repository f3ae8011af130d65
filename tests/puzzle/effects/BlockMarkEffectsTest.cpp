// The block marks stepped by hand: blink lengths and ranges, the bright mark's turn and
// pulse, and the twinkle's delay and cycles.
#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "puzzle/effects/BlockMarkEffects.h"
#include "support/EngineHarness.h"

namespace Qel::Puzzle {
namespace {

// Each test puts a mark component on an object with a sprite and then drives it by hand, counting
// calls instead of time. Make builds the scene, Step runs Process and Draw once per frame, and the
// results are read back from the sprite's alpha and the owner's scale, rotation and position.
// Expected values are points on a linear run, such as halfway after 5 of 10 frames. Begin has to
// come before any stepping, since it sets the mode and, for some marks, the length.
class BlockMarkEffectsTest : public ::testing::Test {
protected:
    template <class Mark>
    Mark& Make() {
        // The pointer is filled in by the scene callback, so the reference is good only once
        // BuildScene has run it. The sprite goes on the same object because DrawnAlpha looks it up
        // beside the mark.
        Mark* mark = nullptr;
        EXPECT_TRUE(harness_.BuildScene([&] {
            auto* obj = eng::GameObject::Create("Mark");
            obj->AddComponent<eng::ui::Sprite>();
            mark = obj->AddComponent<Mark>();
        }));
        return *mark;
    }
    template <class Mark>
    static void Step(Mark& mark, int frames) {
        for (int i = 0; i < frames; ++i) {
            mark.Process(33.f);
            mark.Draw();
        }
    }
    static float DrawnAlpha(const eng::Component& mark) {
        return mark.GetComponent<eng::ui::Sprite>()->Alpha();
    }

    qeltest::EngineHarness harness_;
};

TEST_F(BlockMarkEffectsTest, AOneShotBlinkEndsAtMinAndALoopingOneRunsUntilStopped) {
    BlockBlinkEffect& blink = Make<BlockBlinkEffect>();
    blink.Initialize("puz_block_nutrient");
    EXPECT_FALSE(blink.Owner().ActiveSelf());
    blink.Begin(10.f, 20.f, 10, false);
    EXPECT_TRUE(blink.Owner().ActiveSelf());
    // Five of ten frames bring the alpha midway between Max and Min. The blink still draws after
    // nine and ends, hiding its object, on the tenth.
    Step(blink, 5);
    EXPECT_NEAR(DrawnAlpha(blink), (blink.Max + blink.Min) / 2.f, 1e-5f);
    Step(blink, 4);
    EXPECT_TRUE(blink.IsDraw);
    Step(blink, 1);
    EXPECT_FALSE(blink.IsDraw);
    EXPECT_FALSE(blink.Owner().ActiveSelf());

    // Looping, the 10 frames run from Max to Min and the next 10 back again, so a full blink takes
    // 20. The 200 further frames are ten whole blinks, after which only Stop ends it.
    blink.Begin(0.f, 0.f, 10, true);
    Step(blink, 10);
    EXPECT_NEAR(DrawnAlpha(blink), blink.Min, 1e-5f);
    Step(blink, 10);
    EXPECT_NEAR(DrawnAlpha(blink), blink.Max, 1e-5f);
    Step(blink, 200);
    EXPECT_TRUE(blink.IsDraw);
    blink.Stop();
    EXPECT_FALSE(blink.Owner().ActiveSelf());
}

TEST_F(BlockMarkEffectsTest, ABurstWithMinEqualToMaxOnlyGrowsAndMovesWhileItFades) {
    BlockBlinkEffect& burst = Make<BlockBlinkEffect>();
    burst.Initialize("puz_block_nutrient");
    // With equal ends the fade has nowhere to go, so the alpha holds at 128/255 while size and
    // place change.
    burst.Min = burst.Max = 128.f / 255.f;
    burst.IsScale = true;
    burst.ScaleFinish = {3.f, 1.f};
    burst.Begin(0.f, 0.f, 100.f, -50.f, 10);
    // Half of the 10 frames: x scale goes from 1 towards 3 and stands at 2, y scale stays at 1,
    // and the position is half of (100, -50).
    Step(burst, 5);
    EXPECT_NEAR(DrawnAlpha(burst), 128.f / 255.f, 1e-6f);
    EXPECT_NEAR(burst.Owner().LocalScale().x, 2.f, 1e-5f);
    EXPECT_NEAR(burst.Owner().LocalScale().y, 1.f, 1e-5f);
    EXPECT_NEAR(burst.Owner().LocalPosition().x, 50.f, 1e-4f);
    EXPECT_NEAR(burst.Owner().LocalPosition().y, -25.f, 1e-4f);
    Step(burst, 5);
    EXPECT_FALSE(burst.IsDraw);
}

TEST_F(BlockMarkEffectsTest, ABrightMarkTakesANewTurnTimeAtItsNextTurn) {
    BlockBrightEffect& mark = Make<BlockBrightEffect>();
    mark.Initialize("puz_block_target_b");
    mark.Begin(0.f, 0.f, true);
    // A turn runs from 0 to 359 degrees in 30 frames, so 15 frames give 179.5.
    Step(mark, 15);
    EXPECT_NEAR(mark.Owner().LocalRotation(), 359.f / 2.f, 1e-3f);
    mark.ChangeRotInterval(10);
    // The turn under way keeps its 30 frames.
    Step(mark, 14);
    EXPECT_NEAR(mark.Owner().LocalRotation(), 359.f * 29.f / 30.f, 1e-3f);
    // The 30th frame closes the old turn at 0 and the 10-frame turn takes over, so 5 more frames
    // are again half a turn.
    Step(mark, 1);
    EXPECT_NEAR(mark.Owner().LocalRotation(), 0.f, 1e-3f);
    Step(mark, 5);
    EXPECT_NEAR(mark.Owner().LocalRotation(), 359.f / 2.f, 1e-3f);
    // The pulse: half size 20 frames in, full again 20 frames later.
    mark.Begin(0.f, 0.f, true);
    Step(mark, 20);
    EXPECT_NEAR(mark.Owner().LocalScale().x, 0.5f, 1e-5f);
    Step(mark, 20);
    EXPECT_NEAR(mark.Owner().LocalScale().x, 1.f, 1e-5f);
    Step(mark, 300);
    EXPECT_TRUE(mark.IsDraw);
}

TEST_F(BlockMarkEffectsTest, AOneShotBrightMarkLastsSixteenFrames) {
    BlockBrightEffect& mark = Make<BlockBrightEffect>();
    mark.Initialize("puz_block_target");
    mark.Begin(0.f, 0.f, false);
    Step(mark, 15);
    EXPECT_TRUE(mark.IsDraw);
    Step(mark, 1);
    EXPECT_FALSE(mark.IsDraw);
    EXPECT_FALSE(mark.Owner().ActiveSelf());
}

TEST_F(BlockMarkEffectsTest, ATwinkleWaitsItsDelayThenPeaksAtHalfAndLaterAtFull) {
    BlockTwinkleEffect& star = Make<BlockTwinkleEffect>();
    star.Initialize();
    star.Begin(100.f, 100.f, 25.f, -25.f, TwinkleType::Type2, 29);
    EXPECT_EQ(star.GetComponent<eng::ui::Sprite>()->SpriteName(), "Twinkle2");
    for (int i = 0; i < 29; ++i) {
        Step(star, 1);
        ASSERT_FLOAT_EQ(DrawnAlpha(star), 0.f) << "call " << i + 1;
    }
    EXPECT_FALSE(star.Waiting());
    // Pop in over 4 frames to alpha 0.5 and 1.59 times the size.
    Step(star, 4);
    EXPECT_FLOAT_EQ(DrawnAlpha(star), 0.5f);
    EXPECT_FLOAT_EQ(star.Owner().LocalScale().x, 1.59f);
    // The star stands at Begin's point plus its offset: 100 + 25 and 100 - 25.
    EXPECT_FLOAT_EQ(star.Owner().LocalPosition().x, 125.f);
    EXPECT_FLOAT_EQ(star.Owner().LocalPosition().y, 75.f);
    EXPECT_EQ(star.Phase(), 1);
    // One cycle: 4 + 2 + 4 + 4 + 4 + 4 + 4 + 6 frames; the next pop-in reaches alpha 1.
    float peak = 0.f;
    // Four of the cycle's 32 frames are already spent, so 28 finish it and 4 more make the next
    // pop-in, which puts Phase back at 1. The peak is gathered over all of them because the first
    // pop-in reached only 0.5.
    for (int i = 0; i < 28 + 4; ++i) {
        Step(star, 1);
        peak = std::max(peak, DrawnAlpha(star));
    }
    EXPECT_EQ(star.Phase(), 1);
    EXPECT_FLOAT_EQ(peak, 1.f);
    star.Stop();
    EXPECT_FALSE(star.Owner().ActiveSelf());
}

}  // namespace
}  // namespace Qel::Puzzle
