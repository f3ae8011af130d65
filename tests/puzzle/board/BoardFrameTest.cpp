// The board as drawn headless: every cell shows, at its centre, the colour of the type the
// board holds there, the next row at 80/255 of it.
#include <gtest/gtest.h>

#include "puzzle/board/PuzzleBlock.h"
#include "support/FrameCapture.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

TEST(BoardFrame, EveryCellShowsItsTypesColourAndTheNextRowIsDim) {
    qeltest::ScreenHarness h;
    qeltest::BoardFixture f(h);
    f.Type(
        "12345CO\n"
        "HR12345\n"
        "COHR123\n"
        "45COHR1\n"
        "2345COH\n"
        "R12345C\n");
    ASSERT_TRUE(f.Land());
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            PuzzleBlock& block = f.At(c, r);
            ASSERT_EQ(block.getIsNext(), r == 5);
            const eng::Color expected = qeltest::DrawnColour(block, block.getType());
            ASSERT_GT(expected.a, 0.f) << "no art for type " << block.getType();
            const eng::Color seen = frame.At(f.PointOf(c, r));
            EXPECT_TRUE(qeltest::NearColour(seen, expected))
                << "cell " << c << "," << r << " type " << block.getType() << ": seen " << seen.r
                << " " << seen.g << " " << seen.b << ", expected " << expected.r << " "
                << expected.g << " " << expected.b;
        }
    }
}

}  // namespace
}  // namespace Qel::Puzzle
