// The board's blocks with their effects and marks: a dig bursts with the block's own
// burst, a union sends ghosts, slides leave ghosts from a pool of 15, nutrient, target and
// roulette blocks show their marks, and a scene without the effects plays on without them.
#include <gtest/gtest.h>

#include <cmath>

#include "core/libdef.h"
#include "engine/ui/Sprite.h"
#include "puzzle/BlockClashEffect.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/effects/BlockEffects.h"
#include "puzzle/effects/BlockMarkEffects.h"
#include "puzzle/effects/FrameAnimation.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BoardFixture;

// Plays a whole board through its fixture and checks that each block's effects follow the block's
// state. A test types a layout, lands it, then digs, slides, unites or flags a block and steps
// frames, reading the effects back from the block or the board. The effects are reused instead of
// created, so several tests count objects or fill a pool. Where chance is involved, a copy of the
// shared generator, taken just before the block draws from it, foretells the values. One test
// reads captured pixels, and the last runs the board without the effect manager.
constexpr const char* kLevels =
    "1111111\n"
    "2222222\n"
    "3333333\n"
    "1111111\n"
    "2252222\n"
    "3333333\n";

// A missing effect counts as not shown, and an active effect under a hidden parent does too.
bool Shown(const eng::Component* effect) {
    return effect && effect->Owner().ActiveInHierarchy();
}

// A board of monster levels at rest.
struct LevelBoard {
    // The harness must stay declared before the fixture: members are built in this order, and the
    // fixture is built from the harness.
    qeltest::ScreenHarness h;
    BoardFixture f{h};
    LevelBoard() {
        // Rows are typed from the top down, so the last line is row 0 and the single 5 lies at
        // column 2, row 1.
        f.Type(kLevels);
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(f.Land());
    }
};

TEST(BoardEffects, EachDigBurstsWithTheBlocksOwnBurstAndNoNewObject) {
    LevelBoard b;
    BoardFixture& f = b.f;
    PuzzleBlock& dug = f.At(2, 0);
    BlockClashEffect* burst = dug.ClashEffect();
    ASSERT_NE(burst, nullptr);
    eng::GameObject* scraps = burst->Owner().Parent();
    ASSERT_EQ(scraps->Name(), "ScrapList");
    // One burst for each cell of the board, 7 columns by 6 rows. The same count after a second dig
    // shows that no burst was created on the way.
    EXPECT_EQ(scraps->ChildCount(), 42);
    // Read before the tap, since afterwards the block's own position no longer tells where the dig
    // was.
    const eng::Vec2 cell = dug.getPos();
    f.Tap(2, 0);
    ASSERT_TRUE(burst->IsUse());
    // The pieces fly from the dug cell, not after the recycled block.
    EXPECT_NEAR(burst->Owner().Find("2")->LocalPosition().x, cell.x, 160.f);
    f.Step(10);
    EXPECT_FALSE(burst->IsUse());
    ASSERT_TRUE(f.Settle());
    // Looked up again, because once the board has settled another block may stand in this cell.
    PuzzleBlock& next = f.At(2, 0);
    f.Tap(2, 0);
    EXPECT_TRUE(next.ClashEffect()->IsUse());
    EXPECT_EQ(scraps->ChildCount(), 42);
}

// Three Level2 on the bottom row among Clay, which never unites, nor does its supply.
struct UnionBoard {
    qeltest::ScreenHarness h;
    BoardFixture f{h};
    UnionBoard() {
        f.Type(
            "CCCCCCC\n"
            "CCCCCCC\n"
            "CCCCCCC\n"
            "CCCCCCC\n"
            "CCCCCCC\n"
            "222CCCC\n");
        // Clay is the only entry, so blocks dropping in later cannot lengthen the run or start
        // another one.
        f.Board().SetUseBlock({{BlockTypeClay, 100}});
        f.Board().SetupBlockRate();
        EXPECT_TRUE(f.Land());
    }
};

TEST(BoardEffects, AUnionSendsHalfTransparentGhostsForEighteenFrames) {
    UnionBoard b;
    BoardFixture& f = b.f;
    // The match flag is raised and the pass called directly, so the union starts at a known
    // moment, before any frame has been stepped.
    f.Board().match = true;
    f.Board().DeleteBlock();
    int ghosts = 0;
    for (int c = 0; c < 3; ++c) {
        BlockUnionEffect* ghost = f.At(c, 0).UnionEffect();
        if (!ghost->IsDraw) continue;
        ++ghosts;
        // Not before the block's own frame: a crossing run of the same pass may still take it.
        EXPECT_FALSE(f.At(c, 0).bUnion);
        EXPECT_EQ(ghost->GhostSprite()->SpriteName(), "BlockBlue");
        EXPECT_FLOAT_EQ(ghost->GhostSprite()->Alpha(), 0.5f);
    }
    // A run of three sends two ghosts. The loop finds them by IsDraw, so the test does not depend
    // on which block stays without one.
    EXPECT_EQ(ghosts, 2);
    f.Step(1);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f.At(c, 0).UnionEffect()->IsDraw, f.At(c, 0).bUnion) << c;
    // 1 + 16 frames: ghost and union flag must still agree on each block. The 18th frame then
    // clears the flag on all three.
    f.Step(16);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f.At(c, 0).UnionEffect()->IsDraw, f.At(c, 0).bUnion) << c;
    f.Step(1);
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(f.At(c, 0).bUnion) << c;
}

// Drawn, a mark blends over its block and a ghost over the emptied cell it leaves.
TEST(BoardEffects, CapturedMidUnionTheGhostAndANutrientMarkBlendOverTheBoard) {
    UnionBoard b;
    BoardFixture& f = b.f;
    // Column 5, row 2 is clear of the run at columns 0 to 2 of row 0, so the two blends are
    // measured apart.
    PuzzleBlock& marked = f.At(5, 2);
    marked.setIsNutrient(true);
    f.Board().match = true;
    f.Board().DeleteBlock();
    f.Step(1);
    qeltest::FrameCapture frame(b.h);
    ASSERT_TRUE(frame.Capture());
    // Plain alpha blending over an opaque colour: a channel of 1.0 at alpha 0.5 over 0.2 gives
    // 0.6.
    auto blend = [](eng::Color top, float a, eng::Color under) {
        return eng::Color(top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
                          top.b * a + under.b * (1 - a), 1.f);
    };
    auto describe = [](eng::Color c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    };
    // This pixel near the corner supplies the colour expected under a ghost, whose cell has been
    // emptied.
    const eng::Color background = frame.At({5, 5});

    // A ghost still over the cell it left: half its block's colour over what lies below.
    int checked = 0;
    for (int c = 0; c < 3; ++c) {
        BlockUnionEffect* ghost = f.At(c, 0).UnionEffect();
        if (!ghost->IsDraw) continue;
        // The ghost has already moved by the time of the capture, so the sample point moves with
        // it. The assertion keeps it within half a cell of its start, still over the emptied cell.
        const float dx = ghost->Owner().LocalPosition().x - f.At(c, 0).getX();
        ASSERT_LT(std::fabs(dx), 50.f);
        const eng::Vec2 at = f.PointOf(c, 0) + eng::Vec2(dx, 0);
        // It takes the colour of its block, which blinks as it is erased.
        const float k = f.At(c, 0).DrawnBrightness();
        const eng::Color art = qeltest::DrawnColour(f.At(c, 0), BlockTypeLevel2);
        // The block's brightness darkens the art first and the half alpha is applied after: art
        // 0.8 at brightness 0.5 is 0.4, and over a background of 0.2 that gives 0.3.
        const eng::Color expected =
            blend(eng::Color(art.r * k, art.g * k, art.b * k, 1.f), 0.5f, background);
        const eng::Color seen = frame.At(at);
        EXPECT_TRUE(qeltest::NearColour(seen, expected))
            << "ghost of " << c << ": seen " << describe(seen) << ", expected "
            << describe(expected);
        ++checked;
    }
    // Guards against the loop passing without having compared a single ghost.
    EXPECT_EQ(checked, 2);

    // The nutrient blink over its block, away from the two twinkles' diagonal.
    const BlockTwinkleEffect* star = marked.TwinkleEffect(0);
    // The twinkles sit at opposite offsets, so changing the sign of one coordinate lands on the
    // other diagonal: offset (25, -25) gives (20, 20). If both come out positive the point is
    // mirrored to (-20, -20), which is on that same diagonal and still clear of the stars.
    eng::Vec2 corner(star->OfsX * 0.8f, -star->OfsY * 0.8f);
    if (corner.x > 0 && corner.y > 0) corner = corner * -1.f;
    // The blink is partway through its fade, so the alpha is read from the sprite instead of
    // assumed.
    const float a = marked.NutrientEffect()->Sprite()->Alpha();
    const eng::Color expected = blend(eng::Color(120.f / 255, 1.f, 120.f / 255, 1.f), a,
                                      qeltest::DrawnColour(marked, BlockTypeClay));
    const eng::Color seen = frame.At(f.PointOf(5, 2) + corner);
    EXPECT_TRUE(qeltest::NearColour(seen, expected))
        << "seen " << describe(seen) << ", expected " << describe(expected) << " at alpha " << a;
}

struct SlidePlay : LevelBoard {
    // Digs out column 3, row 1, the hole beside the 5 that Slide moves into. Slide relies on it.
    SlidePlay() { f.Tap(3, 1); }
    // The cast is needed because this method is const while the fixture's board is reached through
    // a non-const call. Nothing is changed, only IsDraw is read.
    int Drawing() const {
        int n = 0;
        for (int i = 0; i < PuzzleBase::SLIDEEFFECT_NUM; ++i)
            n += const_cast<BoardFixture&>(f).Board().SlideEffect(i)->IsDraw;
        return n;
    }
    // Slides the 5 at column 2, row 1 into the hole of column 3.
    void Slide() {
        f.Down(2, 1);
        f.MoveBy({40, 0});
        f.Up();
    }
};

TEST(BoardEffects, ASlideLeavesAFiveFrameGhostAndWithAllBusyShowsNone) {
    {
        SlidePlay s;
        // Index 14 is the last of the pool of 15.
        EXPECT_EQ(s.f.Board().SlideEffect(14)->Owner().Name(), "SlideEffect_14");
        s.Slide();
        EXPECT_EQ(s.Drawing(), 1);
        EXPECT_EQ(s.f.At(3, 1).getType(), BlockTypeLevel5);
        s.f.Step(5);
        EXPECT_EQ(s.Drawing(), 0);
    }
    {
        SlidePlay s;
        // Every ghost is taken by hand first, so the slide finds none free. The count stays at the
        // pool size and the block still changes column.
        for (int i = 0; i < PuzzleBase::SLIDEEFFECT_NUM; ++i)
            s.f.Board().BeginSlideEffect(s.f.At(0, 0), s.f.At(1, 0));
        s.Slide();
        EXPECT_EQ(s.f.At(3, 1).getType(), BlockTypeLevel5) << "the slide itself goes on";
        EXPECT_EQ(s.Drawing(), PuzzleBase::SLIDEEFFECT_NUM);
    }
}

TEST(BoardEffects, ANutrientBlockBlinksWithTwoTwinklesDrawnFromTheGenerator) {
    LevelBoard b;
    BoardFixture& f = b.f;
    PuzzleBlock& block = f.At(1, 1);
    // A copy, so foretelling the draws does not advance the generator the block is about to use.
    CRandom expected = libdef::g_random;
    // An even draw gives 25 and an odd one -25, first for x and then for y.
    const float ox = expected.GetI() % 2 == 0 ? 25.f : -25.f;
    const float oy = expected.GetI() % 2 == 0 ? 25.f : -25.f;
    block.setIsNutrient(true);
    // The third and fourth draws are the two twinkles' delays. After them both generators must
    // give the same next number, which fails if the block drew more or fewer than four.
    expected.GetI();
    expected.GetI();
    EXPECT_EQ(libdef::g_random.GetI(), expected.GetI()) << "four draws, no more";

    BlockBlinkEffect* blink = block.NutrientEffect();
    EXPECT_FLOAT_EQ(blink->Min, 64.f / 255.f);
    EXPECT_EQ(blink->Sprite()->SpriteName(), "puz_block_nutrient");
    f.Step(1);
    EXPECT_TRUE(Shown(blink));
    EXPECT_FLOAT_EQ(blink->Owner().LocalPosition().x, block.getX());
    EXPECT_GT(blink->Sprite()->Depth(), block.SpriteWidget()->Depth()) << "over its block";
    // With the single step above this makes 30 frames, the full way down to Min.
    f.Step(29);
    EXPECT_NEAR(blink->Sprite()->Alpha(), 64.f / 255.f, 1e-5f) << "Max to Min in 30 frames";

    BlockTwinkleEffect* first = block.TwinkleEffect(0);
    BlockTwinkleEffect* second = block.TwinkleEffect(1);
    EXPECT_EQ(first->Sprite()->SpriteName(), "Twinkle1");
    EXPECT_EQ(second->Sprite()->SpriteName(), "Twinkle2");
    // The stars mirror each other through the block's centre: two even draws put the first at (25,
    // -25) and the second at (-25, 25).
    EXPECT_FLOAT_EQ(first->OfsX, ox);
    EXPECT_FLOAT_EQ(first->OfsY, -oy);
    EXPECT_FLOAT_EQ(second->OfsX, -ox);
    EXPECT_FLOAT_EQ(second->OfsY, oy);

    block.setIsNutrient(false);
    f.Step(1);
    EXPECT_FALSE(Shown(blink));
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
}

TEST(BoardEffects, ASecondNutrientBurstTakesTheOtherInstance) {
    LevelBoard b;
    PuzzleBlock& block = b.f.At(3, 2);
    const eng::Vec2 at = block.getPos();
    ASSERT_TRUE(block.BeginNutrientScaleEffect(at, at + eng::Vec2(0, 100), {1, 3}));
    b.f.Step(4);
    // The first burst is only 4 frames into its 10, so this one has to take the second instance
    // instead of restarting the first.
    ASSERT_TRUE(block.BeginNutrientScaleEffect(at, at, {3, 3}));
    EXPECT_TRUE(block.NutrientBurstEffect(0)->IsDraw);
    EXPECT_TRUE(block.NutrientBurstEffect(1)->IsDraw);
    EXPECT_FLOAT_EQ(block.NutrientBurstEffect(0)->Min, 128.f / 255.f);
    EXPECT_FLOAT_EQ(block.NutrientBurstEffect(0)->Max, 128.f / 255.f);
    // 4 + 6 frames end the first burst at its target, 100 above the start. The second has run 6 by
    // then and needs the 4 below.
    b.f.Step(6);
    EXPECT_FALSE(block.NutrientBurstEffect(0)->IsDraw) << "10 frames";
    EXPECT_FLOAT_EQ(block.NutrientBurstEffect(0)->Y, at.y + 100.f);
    b.f.Step(4);
    EXPECT_FALSE(block.NutrientBurstEffect(1)->IsDraw);
}

TEST(BoardEffects, TheTwinklesWaitTheirDrawnDelays) {
    LevelBoard b;
    BoardFixture& f = b.f;
    for (int seed : {1, 2, 3}) {
        libdef::g_random.SetSeed(seed);
        // Copied after seeding. The two draws for the offsets are passed over, so the next two are
        // the delays, each from 0 to 29.
        CRandom expected = libdef::g_random;
        expected.GetI();
        expected.GetI();
        const int delays[2] = {expected.GetI() % 30, expected.GetI() % 30};
        // The seed doubles as the column, so each round marks a block that has not been marked
        // before.
        PuzzleBlock& block = f.At(seed, 1);
        block.setIsNutrient(true);
        for (int i = 0; i < 2; ++i) {
            BlockTwinkleEffect* star = block.TwinkleEffect(i);
            int calls = 0;
            // The cap lies above the longest delay of 29, so a star that never stops waiting fails
            // the check below instead of hanging the test.
            while (star->Waiting() && calls < 40) {
                star->Process(0.f);
                ++calls;
            }
            // The call that ends the delay shows nothing yet, so a delay of 0 takes one.
            EXPECT_EQ(calls, std::max(delays[i], 1)) << "seed " << seed << " star " << i;
        }
    }
}

TEST(BoardEffects, ATargetMarkTurnsWhileMarkedAndTakesTheBlocksColour) {
    LevelBoard b;
    BoardFixture& f = b.f;
    PuzzleBlock& block = f.At(4, 2);
    block.BeginTargetEffect();
    BlockBrightEffect* mark = block.TargetEffect();
    EXPECT_EQ(mark->Sprite()->SpriteName(), "puz_block_target_b");
    f.Step(15);
    EXPECT_TRUE(Shown(mark));
    EXPECT_NEAR(mark->Owner().LocalRotation(), 359.f / 2.f, 1e-3f);
    block.ChangeTargetEffect(10);
    // The first 15 frames finish the old 30-frame turn and the other 5 are half of a 10-frame one,
    // hence the same angle as before.
    f.Step(15 + 5);
    EXPECT_NEAR(mark->Owner().LocalRotation(), 359.f / 2.f, 1e-3f) << "10 frames a turn";
    // The mark dims along with its disabled block, and is given 20 frames to reach the dim
    // brightness.
    block.setEnable(false);
    f.Step(20);
    EXPECT_NEAR(mark->Sprite()->GetColor().r, PuzzleBlock::kDimBrightness, 1e-5f);
    // Hero targets only: an Ojama under a mark hides it.
    block.setType(BlockTypeOjama);
    f.Step(1);
    EXPECT_FALSE(Shown(mark));
    // The type goes back to one that can show a mark, so what hides it next is the stop and not
    // the type.
    block.setType(BlockTypeLevel2);
    block.StopTargetEffect();
    f.Step(1);
    EXPECT_FALSE(Shown(mark));
    EXPECT_FALSE(mark->IsDraw);
}

TEST(BoardEffects, ARouletteBlinksOnlyWhileItIsARoulette) {
    LevelBoard b;
    BoardFixture& f = b.f;
    PuzzleBlock& block = f.At(0, 0);
    BlockBlinkEffect* blink = block.RuletteEffect();
    f.Step(1);
    EXPECT_FALSE(Shown(blink));
    block.setType(BlockTypeRoulette);
    // The range is set by the type change itself, before any frame is stepped.
    EXPECT_FLOAT_EQ(blink->Min, 0.5f);
    EXPECT_FLOAT_EQ(blink->Max, 1.f);
    // Six frames go from 1 down to 0.5 and six more back up, so a blink takes 12.
    f.Step(6);
    EXPECT_TRUE(Shown(blink));
    EXPECT_NEAR(blink->Sprite()->Alpha(), 0.5f, 1e-5f);
    f.Step(6);
    EXPECT_NEAR(blink->Sprite()->Alpha(), 1.f, 1e-5f);
    block.setType(BlockTypeLevel1);
    f.Step(1);
    EXPECT_FALSE(Shown(blink));
}

TEST(BoardEffects, TheBarrierPlaysItsTwentyCellsOnlyWhileSet) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    PuzzleBlock& block = f.At(0, 0);
    FrameAnimation* barrier = block.BarrierEffect();
    ASSERT_NE(barrier, nullptr);
    EXPECT_FALSE(Shown(barrier));
    block.SetBarrier(true);
    EXPECT_TRUE(Shown(barrier));
    std::vector<int> seen(20, 0);
    // Each cell lasts two frames: 38 frames cover cells 0 to 18 and the 39th shows cell 19 once.
    for (int i = 0; i < 39; ++i) {
        f.Step(1);
        ++seen[static_cast<size_t>(barrier->CurrentCell())];
    }
    for (int cell = 0; cell < 20; ++cell) EXPECT_EQ(seen[cell], cell == 19 ? 1 : 2) << cell;
    EXPECT_FLOAT_EQ(barrier->Widget()->Depth(), block.getZ() + 20.f);
    // Hiding, like showing, takes effect at once, without a step.
    block.SetBarrier(false);
    EXPECT_FALSE(Shown(barrier));
}

TEST(BoardEffects, WithoutTheEffectManagerTheBoardSaysSoAndPlays) {
    qeltest::ScreenHarness h;
    // The false builds the scene without the effect manager. The error must be logged once for the
    // whole board, not once per block.
    BoardFixture f(h, false);
    EXPECT_EQ(h.Log().Count("PuzzleEffectManager Instance Error"), 1);
    EXPECT_EQ(f.At(0, 0).ClashEffect(), nullptr);
    f.Type(kLevels);
    ASSERT_TRUE(f.Land());
    // A dig, a nutrient flag and a target mark each normally start an effect. Here they must go
    // through without one, the dig still counting as a touch and the board still settling.
    f.Tap(2, 0);
    f.At(1, 1).setIsNutrient(true);
    f.At(1, 2).BeginTargetEffect();
    EXPECT_EQ(f.Board().GetTouchCount(), 1);
    ASSERT_TRUE(f.Settle());
}

}  // namespace
}  // namespace Qel::Puzzle
