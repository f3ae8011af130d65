// The battle as drawn: once the hero has started, the screen is uncovered and shows the
// corridor above and the board below.
#include <gtest/gtest.h>

#include "core/scenes/FadeTask.h"
#include "support/FrameCapture.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

TEST(BattleFrame, TheStartedBattleShowsCorridorAndBoard) {
    qeltest::BattleHarness h;
    ASSERT_TRUE(h.LoadPuzzle());
    ASSERT_TRUE(h.StepUntilState(Puzzle::PuzzleMain::PuzzleStateGame));
    FadeTask* fade = FadeTask::Instance();
    ASSERT_TRUE(h.StepUntil([&] { return fade && fade->isShow(); }, 60, "the fade-in"));

    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    // The board's frame below the start logo, which stands over the board's centre.
    EXPECT_EQ(frame.At({360, 40}), eng::Color::FromBytes(0x1e, 0x3a, 0x5a));
    EXPECT_EQ(frame.At({100, 1050}), eng::Color::FromBytes(70, 90, 70));  // the corridor's floor
}

}  // namespace
}  // namespace Qel::Battle
