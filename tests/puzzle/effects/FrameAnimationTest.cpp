// The sprite-sheet player: which cell shows through the UV rectangle, loop lengths, the
// one-shot end and the start delay.
#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "puzzle/effects/FrameAnimation.h"
#include "support/EngineHarness.h"

namespace Qel::Puzzle {
namespace {

// Steps a sprite-sheet animation by hand and compares the cell index, the UV rectangle and the
// owner's transform with worked-out values. Sheet builds a scene with a texture widget and the
// animation on one object, sets the animation up and keeps it in anim_. Cells then calls Process
// once per frame and collects the cell after each call, so Sheet has to run first. Nothing here
// calls Draw except the delay test, which needs it to see when X and ScaleX reach the transform.
class FrameAnimationTest : public ::testing::Test {
protected:
    // A 500 x 400 sheet of 20 cells, 5 columns by 4 rows.
    FrameAnimation& Sheet(int interval, bool loop, bool equality = false) {
        // EXPECT and not ASSERT, because a fatal googletest assertion can only be used in a
        // function returning void and this one returns a reference.
        EXPECT_TRUE(harness_.BuildScene([this] {
            auto* obj = eng::GameObject::Create("Sheet");
            auto* widget = obj->AddComponent<eng::ui::TextureWidget>();
            widget->SetTexture(
                std::shared_ptr<eng::Texture>(eng::Texture::Solid(500, 400, eng::Color::White())));
            anim_ = obj->AddComponent<FrameAnimation>();
        }));
        anim_->Initialize({}, 20, 5, 4, interval, loop, kBLENDTYPE_ALPHA);
        // The equality flag goes in only through Setup; Initialize has no argument for it.
        anim_->Setup(interval, loop, equality);
        return *anim_;
    }
    // The cells shown over the next frames.
    std::vector<int> Cells(int frames) {
        std::vector<int> cells;
        for (int i = 0; i < frames; ++i) {
            anim_->Process();
            cells.push_back(anim_->CurrentCell());
        }
        return cells;
    }

    qeltest::EngineHarness harness_;
    FrameAnimation* anim_ = nullptr;
};

TEST_F(FrameAnimationTest, CellsCountRowByRowFromTheTopLeft) {
    FrameAnimation& a = Sheet(1, false);
    EXPECT_EQ(a.GetWidth(), 500);
    EXPECT_EQ(a.GetHeight(), 400);
    const eng::RectF& uv = a.Widget()->uvRect;
    // Until the first step the sheet's bottom-left cell shows, at the cell's size.
    EXPECT_FLOAT_EQ(uv.x, 0.f);
    EXPECT_FLOAT_EQ(uv.y, 0.75f);
    EXPECT_FLOAT_EQ(a.Widget()->Width(), 100.f);
    EXPECT_FLOAT_EQ(a.Widget()->Height(), 100.f);
    Cells(7);
    ASSERT_EQ(a.CurrentCell(), 7);
    // Column 2 of the second row from the top.
    EXPECT_FLOAT_EQ(uv.x, 0.4f);
    // v grows downwards from the top: cell 7 is row 1, so 1 x 0.25 = 0.25, while the bottom row 3
    // gives the 0.75 seen before the first step.
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    EXPECT_FLOAT_EQ(uv.w, 0.2f);
    EXPECT_FLOAT_EQ(uv.h, 0.25f);
}

TEST_F(FrameAnimationTest, ALoopShowsItsLastCellOneFrameUnlessEqual) {
    struct Case {
        bool equality;
        int period;
    };
    // At two frames a cell, 20 cells take 40 frames. Without equality the last cell gets one frame
    // only, 19 x 2 + 1 = 39.
    for (const Case c : {Case{false, 39}, Case{true, 40}}) {
        SCOPED_TRACE(c.equality);
        Sheet(2, true, c.equality);
        const std::vector<int> cells = Cells(3 * c.period);
        for (int i = c.period; i < 3 * c.period; ++i) ASSERT_EQ(cells[i], cells[i - c.period]);
        int last = 0;
        for (int v : std::vector<int>(cells.begin(), cells.begin() + c.period)) last += v == 19;
        EXPECT_EQ(last, c.equality ? 2 : 1);
        EXPECT_FALSE(anim_->IsEndAnimation());
    }
}

TEST_F(FrameAnimationTest, AOneShotStopsOnItsLastCell) {
    FrameAnimation& a = Sheet(2, false);
    // Cell 19 is reached on step 19 x 2 = 38, so after 37 steps the animation has not ended and
    // one more step ends it.
    Cells(37);
    EXPECT_FALSE(a.IsEndAnimation());
    Cells(1);
    EXPECT_TRUE(a.IsEndAnimation());
    EXPECT_EQ(a.CurrentCell(), 19);
    Cells(10);
    EXPECT_EQ(a.CurrentCell(), 19);
    EXPECT_FLOAT_EQ(a.Widget()->uvRect.x, 0.8f);
    EXPECT_FLOAT_EQ(a.Widget()->uvRect.y, 0.75f);
}

TEST_F(FrameAnimationTest, ADelayFreezesCellAndTransformThenShows) {
    FrameAnimation& a = Sheet(1, true);
    Cells(3);
    a.X = 10.f;
    a.Draw();
    a.SetDisp(false);
    // The delay of 4 covers three frozen frames; the fourth Process shows the object again but
    // keeps cell 3, and the fifth moves on to cell 4.
    a.SetDelay(4);
    a.X = 50.f;
    a.ScaleX = 2.f;
    for (int i = 0; i < 3; ++i) {
        a.Process();
        a.Draw();
        EXPECT_EQ(a.CurrentCell(), 3);
        EXPECT_FLOAT_EQ(a.Owner().LocalPosition().x, 10.f);
        EXPECT_FALSE(a.Owner().ActiveSelf());
    }
    a.Process();
    EXPECT_TRUE(a.Owner().ActiveSelf());
    EXPECT_EQ(a.CurrentCell(), 3);
    a.Process();
    a.Draw();
    EXPECT_EQ(a.CurrentCell(), 4);
    EXPECT_FLOAT_EQ(a.Owner().LocalPosition().x, 50.f);
    EXPECT_FLOAT_EQ(a.Owner().LocalScale().x, 2.f);
}

TEST_F(FrameAnimationTest, SuspendHoldsTheCell) {
    FrameAnimation& a = Sheet(1, true);
    Cells(2);
    a.Suspend();
    EXPECT_TRUE(a.IsSuspend());
    Cells(5);
    EXPECT_EQ(a.CurrentCell(), 2);
    a.Resume();
    Cells(1);
    EXPECT_EQ(a.CurrentCell(), 3);
}

}  // namespace
}  // namespace Qel::Puzzle
