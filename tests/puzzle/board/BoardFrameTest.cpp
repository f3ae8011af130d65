// The board as drawn headless: every cell shows, at its centre, the colour of the type the
// board holds there, the next row at 80/255 of it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "puzzle/board/PuzzleBlock.h"
#include "support/FrameCapture.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

bool Near(eng::Color a, eng::Color b) {
    constexpr float tolerance = 2.5f / 255.f;
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

TEST(BoardFrame, EveryCellShowsItsTypesColourAndTheNextRowIsDim) {
    qeltest::ScreenHarness h;
    qeltest::BoardFixture f(h);
    f.Type("12345CO\n"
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
            const eng::Atlas* atlas = block.SpriteWidget()->GetAtlas();
            ASSERT_NE(atlas, nullptr);
            const eng::AtlasFrame* art =
                atlas->Find(PuzzleBlock::GetBlockSpriteName(block.getType()));
            ASSERT_NE(art, nullptr) << block.getType();
            const eng::Color flat = atlas->GetTexture()->PixelAt(
                static_cast<int>(art->rect.x + art->rect.w / 2),
                static_cast<int>(art->rect.y + art->rect.h / 2));
            const float k = r == 5 ? 80.f / 255.f : 1.f;
            const eng::Color expected(flat.r * k, flat.g * k, flat.b * k, 1.f);
            const eng::Color seen = frame.At(f.PointOf(c, r));
            EXPECT_TRUE(Near(seen, expected))
                << "cell " << c << "," << r << " type " << block.getType() << ": seen " << seen.r
                << " " << seen.g << " " << seen.b << ", expected " << expected.r << " "
                << expected.g << " " << expected.b;
        }
    }
}

}  // namespace
}  // namespace Qel::Puzzle
