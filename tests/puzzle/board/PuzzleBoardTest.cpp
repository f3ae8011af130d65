// The board on its own: building and supply, block promotion, motion and drawing, digging,
// the touch-drop, sliding and the stop report, each case on a small typed board.
#include <gtest/gtest.h>

#include <cmath>

#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "puzzle/board/PuzzleBlock.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BoardFixture;

// Pictures are written top row first, so the last line is row 0 and the first line is row 5, the
// dim next row. Each line is shifted by one type against the line below it, so no two neighbours,
// sideways or up and down, share a type.
constexpr const char* kMixed =
    "1234512\n"
    "2345123\n"
    "3451234\n"
    "4512345\n"
    "5123451\n"
    "1234512\n";

// Takes the list by value, so the recorded hooks stay as they are, and removes every occurrence of
// the name.
std::vector<std::string> Without(std::vector<std::string> hooks, const std::string& drop) {
    std::erase(hooks, drop);
    return hooks;
}

// --- Build and supply ---

TEST(PuzzleBoardBuild, SevenColumnsOfSixWaitAboveTheirCellsOnADisabledBoard) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    PuzzleBase& board = f.Board();
    EXPECT_FLOAT_EQ(board.GetBlockPosY(5), 558.f);
    EXPECT_FLOAT_EQ(board.GetBlockPosX(6), 947.f);
    EXPECT_FALSE(board.getEnable());
    ASSERT_EQ(board.GetBlockColumnList().size(), 7u);
    for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(board.GetBlockColumn(c)->Count(), 6);
        for (int r = 0; r < 6; ++r) {
            const PuzzleBlock& block = f.At(c, r);
            EXPECT_EQ(block.getType(), BlockTypeLevel1);
            EXPECT_FLOAT_EQ(block.getX(), board.GetBlockPosX(c));
            // Until they are dropped, the blocks wait 700 units above their cells. Row 5, whose
            // cell is at 558, starts at 1258.
            EXPECT_FLOAT_EQ(block.getY(), board.GetBlockPosY(r) + 700.f) << c << "," << r;
            EXPECT_EQ(block.getIsNext(), r == 5);
            EXPECT_NE(h.Find(BoardFixture::BlockPath(c, r)), nullptr);
        }
    }
    // A column outside 0 to 6 answers null, so callers that look at a neighbour of an edge column
    // have to test the result.
    EXPECT_EQ(board.GetBlockColumn(7), nullptr);
    EXPECT_EQ(board.GetBlockColumn(-1), nullptr);

    // Hiding the board (the pause screen) fades the panel that draws the blocks.
    auto* panel = h.Find("UI Root/Camera/Panel/Puzzle")->GetComponent<eng::ui::Panel>();
    board.SetDisp(false);
    EXPECT_EQ(panel->Alpha(), 0.f);
    board.SetDisp(true);
    EXPECT_EQ(panel->Alpha(), 1.f);
}

TEST(PuzzleBoardBuild, ThePreviewQueueAlwaysHoldsThirtyFiveTypes) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    PuzzleBase& board = f.Board();
    EXPECT_EQ(board.GetPreview().size(), 35u);
    const std::vector<BlockType> before = board.GetPreview();
    const BlockType first = board.GetNextBlockType(nullptr);
    EXPECT_EQ(first, before.front());
    EXPECT_EQ(board.GetPreview().size(), 35u);
    // Compares the 34 types that stay: old places 1 to 34 must now be places 0 to 33. Only the
    // last place, refilled by the draw, is left out because its type is random.
    EXPECT_EQ(std::vector<BlockType>(board.GetPreview().begin(), board.GetPreview().end() - 1),
              std::vector<BlockType>(before.begin() + 1, before.end()));
    board.SetupBlockRate();
    EXPECT_EQ(board.GetPreview().size(), 35u);
}

TEST(PuzzleBoardBuild, ADrawTakesTheFirstTypeWhoseBoundExceedsTheValueModuloAHundred) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    struct Case {
        int v;
        BlockType expected;
    };
    // The values 39 and 40 pin the first bound at exactly 40: 39 is below it and gives Level1,
    // while 40 is not and moves on to Level2.
    for (const Case& c : {Case{39, BlockTypeLevel1}, Case{40, BlockTypeLevel2},
                          Case{70, BlockTypeLevel3}, Case{99, BlockTypeLevel4}}) {
        // A seed whose first value has this remainder.
        int32_t seed = 1;
        while (CRandom(seed).GetI() % 100 != c.v) ++seed;
        libdef::g_random.SetSeed(seed);
        EXPECT_EQ(f.Board()._GetNextBlockType(), c.expected) << "v mod 100 = " << c.v;
    }
}

// --- Promotion ---

TEST(PuzzleBlockPromotion, EachTypeStepsUpOrAnswersFalse) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    struct Case {
        BlockType from;
        bool changes;
        BlockType pending;
    };
    // Ojama needs two promotions to become an ordinary block, first to Clay and then to Level1.
    // Level5 and Hard have nowhere to go: they answer false and their pending type stays their
    // own.
    const Case cases[] = {
        {BlockTypeLevel1, true, BlockTypeLevel2},  {BlockTypeLevel2, true, BlockTypeLevel3},
        {BlockTypeLevel3, true, BlockTypeLevel4},  {BlockTypeLevel4, true, BlockTypeLevel5},
        {BlockTypeOjama, true, BlockTypeClay},     {BlockTypeClay, true, BlockTypeLevel1},
        {BlockTypeLevel5, false, BlockTypeLevel5}, {BlockTypeHard, false, BlockTypeHard},
    };
    for (const Case& c : cases) {
        PuzzleBlock& block = f.At(0, 0);
        block.setType(c.from);
        // Sets the target mark first, so that the last check of the loop shows the promotion
        // removing it, also for the types that answer false.
        block.BeginTargetEffect();
        EXPECT_EQ(block.ChangeHigherType(0), c.changes) << c.from;
        EXPECT_EQ(block.getNextType(), c.pending) << c.from;
        EXPECT_EQ(block.getType(), c.from) << "the switch waits: " << c.from;
        EXPECT_FALSE(block.IsTarget) << "the mark is removed: " << c.from;
    }
}

TEST(PuzzleBlockPromotion, ARouletteGainsLevelFiveReelsUpToThree) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    PuzzleBlock& block = f.At(2, 1);
    block.setType(BlockTypeRoulette);
    // Each call answers false, although the first three turn one more reel to Level5. The fourth
    // finds the count at its limit of 3 and changes nothing, so reel 3 keeps Level1.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(block.ChangeHigherType(0)) << i;
    EXPECT_EQ(block.rouletteType,
              (std::array<BlockType, 5>{BlockTypeLevel5, BlockTypeLevel5, BlockTypeLevel5,
                                        BlockTypeLevel1, BlockTypeLevel5}));
    EXPECT_EQ(block.rouletteCount, 3);
    EXPECT_EQ(block.getType(), BlockTypeRoulette);
}

TEST(PuzzleBlockPromotion, ALevelFourShowsItsOldTypeForTwoFramesThenLevelFive) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    PuzzleBlock& block = f.At(1, 1);
    block.setType(BlockTypeLevel4);
    ASSERT_TRUE(block.ChangeHigherType(0));
    EXPECT_EQ(block.getNextType(), BlockTypeLevel5);
    EXPECT_TRUE(block.IsChange);
    std::vector<BlockType> shown;
    // The type is noted between Draw and Process, so the list holds what frames 0, 1 and 2 put on
    // the screen. Noting it after Process could show the new type a frame early.
    for (int i = 0; i < 3; ++i) {
        block.Draw(0);
        shown.push_back(block.getType());
        block.Process(0, false);
    }
    EXPECT_EQ(shown, (std::vector<BlockType>{BlockTypeLevel4, BlockTypeLevel4, BlockTypeLevel5}));
    block.Draw(0);
    EXPECT_EQ(block.SpriteWidget()->SpriteName(), "BlockPurple");
}

// --- Motion ---

// Frames of Process until a block shaking towards one row down starts its fall.
int FramesUntilFall(PuzzleBlock& block) {
    int frames = 0;
    // The limit of 1000 turns a block that never falls into a wrong count instead of an endless
    // loop. The frame in which the fall starts is counted too.
    while (block.getStat() == BlockStatDropWait && frames < 1000) {
        block.Process(0, false);
        ++frames;
    }
    return frames;
}

TEST(PuzzleBlockMotion, AShakeLasts36FramesAndAFallExtensionHoldsIt) {
    struct Case {
        float extension;
        int frames;
    };
    // With an extension the timer holds the shake at its last keys, which then take 5
    // frames, the first of them alongside the extension's own last frame.
    for (const Case& c : {Case{0.f, 36}, Case{0.5f, 15 + 36 + 4}, Case{1.01f, 31 + 36 + 4}}) {
        qeltest::ScreenHarness h;
        BoardFixture f(h);
        // Blocks begin high above their cells on a disabled board. Landing them first gives the
        // shake a resting height to start from.
        ASSERT_TRUE(f.Land());
        f.Board().SetFallExtension(c.extension);
        PuzzleBlock& block = f.At(3, 2);
        block.BeginShake(block.getY() - 100);
        ASSERT_EQ(block.getStat(), BlockStatDropWait);
        EXPECT_EQ(FramesUntilFall(block), c.frames) << "extension " << c.extension;
        EXPECT_EQ(block.getStat(), BlockStatDrop);
    }
}

TEST(PuzzleBlockMotion, ThreeRowsFallIn15FramesAndLandTheFrameAfter) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    PuzzleBlock& block = f.At(4, 3);
    // Rows are 100 units apart, so 300 is three rows.
    const float target = block.getY() - 300;
    block.MoveTo(target);
    // Move answers true only in the frame that ends the fall. Call 15 brings the block to its
    // target but still answers false and leaves it in the drop state; call 16 finds it there and
    // lands it.
    for (int i = 1; i <= 15; ++i) EXPECT_FALSE(block.Move(0)) << "frame " << i;
    EXPECT_FLOAT_EQ(block.getY(), target);
    EXPECT_EQ(block.getStat(), BlockStatDrop);
    EXPECT_TRUE(block.Move(0));
    EXPECT_EQ(block.getStat(), BlockStatNone);
}

TEST(PuzzleBlockMotion, ABlockAtItsHeightDoesNotShake) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    PuzzleBlock& block = f.At(0, 0);
    const int shakes = f.Battle().shakes;
    // With the target at the block's own height there is nothing to fall, so neither the state nor
    // the battle's count of shakes may change.
    block.BeginShake(block.getY());
    EXPECT_EQ(block.getStat(), BlockStatNone);
    EXPECT_EQ(f.Battle().shakes, shakes);
}

TEST(PuzzleBlockMotion, BlocksStartingTogetherWobbleThreeFramesApartModuloTen) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    f.Tap(2, 0);  // the five blocks above and the recycled one shake
    std::vector<int> firstWobble(6, -1);
    for (int frame = 0; frame < 20; ++frame) {
        // Notes the first frame in which each row is pushed sideways; -1 means not yet. Twenty
        // frames are enough, since the longest delay after row 0 is 9.
        for (int r = 0; r < 6; ++r)
            if (firstWobble[static_cast<size_t>(r)] < 0 && f.At(2, r).Offset().x != 0)
                firstWobble[static_cast<size_t>(r)] = frame;
        f.Step();
    }
    std::vector<int> late;
    for (int r = 0; r < 6; ++r)
        late.push_back(firstWobble[static_cast<size_t>(r)] - firstWobble[0]);
    // The delay is three times the row, modulo 10. Row 3 waits 9 frames, row 4 would wait 12 and
    // so waits 2, and row 5 would wait 15 and so waits 5.
    EXPECT_EQ(late, (std::vector<int>{0, 3, 6, 9, 2, 5}));
}

// --- Drawing ---

TEST(PuzzleBlockDrawing, NextBlocksAreDimAndMatchedOnesBlinkOrVanish) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(kMixed);
    ASSERT_TRUE(f.Land());
    EXPECT_FLOAT_EQ(f.At(0, 5).DrawnBrightness(), 80.f / 255.f);
    EXPECT_FLOAT_EQ(f.At(0, 4).DrawnBrightness(), 1.f);

    PuzzleBlock& level1 = f.At(0, 0);  // "1"
    PuzzleBlock& level5 = f.At(4, 0);  // "5"
    ASSERT_EQ(level1.getType(), BlockTypeLevel1);
    ASSERT_EQ(level5.getType(), BlockTypeLevel5);
    level1.BeginWait();
    level5.BeginWait();
    float lowest = 1.f;
    // Both blocks wait through the same nine frames but show it differently. The Level1 is
    // invisible from the first frame on, while the Level5 stays opaque and blinks by darkening,
    // down to a quarter of its brightness.
    for (int i = 0; i < 9; ++i) {
        level1.Process(0, false);
        level5.Process(0, false);
        EXPECT_FALSE(level1.Wait(0)) << "frame " << i;
        level5.Wait(0);
        level1.Draw(0);
        level5.Draw(0);
        EXPECT_EQ(level1.DrawnAlpha(), 0.f) << "frame " << i;
        EXPECT_EQ(level5.DrawnAlpha(), 1.f) << "frame " << i;
        lowest = std::min(lowest, level5.DrawnBrightness());
    }
    EXPECT_FLOAT_EQ(lowest, 0.25f);
    EXPECT_TRUE(level5.Wait(0)) << "the frame after the blink's end";
}

TEST(PuzzleBlockDrawing, TheEnableFadeRunsOnlyWhenTheBoardsFlagChanges) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    PuzzleBlock& block = f.At(3, 1);
    // Land has already enabled the board, so this call repeats the current value and must not
    // start a fade.
    f.Board().SetEnable(true);  // unchanged: nothing passed on
    EXPECT_FALSE(block.IsEnableFading());
    f.Board().SetEnable(false);
    EXPECT_TRUE(block.IsEnableFading());
    f.Step();
    // The fade is a straight line that loses 0.625 over 15 frames: about 0.958 after one frame and
    // 0.417 after fourteen.
    EXPECT_NEAR(block.DrawnBrightness(), 1.f - 0.625f / 15.f, 1e-5);
    f.Step(13);
    EXPECT_NEAR(block.DrawnBrightness(), 1.f - 0.625f * 14.f / 15.f, 1e-5);
    // The fifteenth frame ends the fade. The line would reach 0.375, but from here the block is
    // drawn with the fixed dim value of 80/255, about 0.314.
    f.Step();
    EXPECT_FALSE(block.IsEnableFading());
    EXPECT_FLOAT_EQ(block.DrawnBrightness(), 80.f / 255.f) << "a disabled block is dim";
    f.Board().SetEnable(true);
    f.Step(15);
    EXPECT_FLOAT_EQ(block.DrawnBrightness(), 1.f);
}

// --- Digging ---

TEST(PuzzleBoardDig, ADugCellRecyclesItsBlockAboveTheNextBlockAndTheColumnFalls) {
    struct Case {
        int row;
        int shaking;  // blocks above the hole plus the recycled one
    };
    // The number shaking is 6 minus the row. A dig at row 2 leaves rows 3, 4 and 5 above the hole,
    // which makes 4 with the recycled block.
    for (const Case& c : {Case{0, 6}, Case{2, 4}, Case{4, 2}}) {
        qeltest::ScreenHarness h;
        BoardFixture f(h);
        f.Type(kMixed);
        ASSERT_TRUE(f.Land());
        // Has to be read before the tap, because the dig takes this type out of the preview for
        // the recycled block.
        const BlockType coming = f.Board().GetPreview().front();
        const float oldNextY = f.At(3, 5).getY();
        // The pointer is kept to show that a dig creates no block: the same object turns up again
        // at row 5 with a new type.
        PuzzleBlock* dug = &f.At(3, c.row);
        const std::string before = f.Picture();

        f.Tap(3, c.row);
        EXPECT_EQ(f.Battle().hooks,
                  (std::vector<std::string>{"SlideStop", "TouchBlock 3," + std::to_string(c.row),
                                            "SetTouchCount 1"}))
            << "row " << c.row;
        EXPECT_EQ(f.Board().sounds, std::vector<SE_PUZZLE>{SE_PUZZLE::SE_PUZZLE_DIG});
        EXPECT_EQ(f.Board().GetTouchCount(), 1);
        EXPECT_EQ(&f.At(3, 5), dug) << "recycled as the next block";
        EXPECT_TRUE(dug->getIsNext());
        EXPECT_FALSE(f.At(3, 4).getIsNext());
        EXPECT_FLOAT_EQ(dug->getY(), oldNextY + 100);
        EXPECT_EQ(dug->getType(), coming);
        EXPECT_EQ(f.CountStat(BlockStatDropWait), c.shaking) << "row " << c.row;
        EXPECT_EQ(f.Battle().shakes, c.shaking);

        ASSERT_TRUE(f.Settle());
        // The column lost the dug cell and took the coming type on top.
        std::string expected = before;
        // Each picture row is seven letters and a line break, 8 characters, with row 5 first.
        // Column 3 is thus at index 3 for row 5 and at 5 * 8 + 3 = 43 for row 0.
        const auto cell = [](int row) { return static_cast<size_t>((5 - row) * 8 + 3); };
        // Cells below the hole keep their letters. For a dig at row 2, rows 2, 3 and 4 take what
        // rows 3, 4 and 5 held, and row 5 takes the coming type.
        for (int r = c.row; r < 5; ++r) expected[cell(r)] = before[cell(r + 1)];
        expected[cell(5)] = BoardFixture::LetterOf(coming);
        EXPECT_EQ(f.Picture(), expected) << "row " << c.row;
        EXPECT_EQ(Without(f.Battle().hooks, "SlideStop").back(), "StopBlockAll");
        for (int r = 0; r < 6; ++r) EXPECT_FLOAT_EQ(f.At(3, r).getY(), f.Board().GetBlockPosY(r));
        EXPECT_EQ(h.Find(BoardFixture::BlockPath(3, 5)), dug->gameObject())
            << "objects are named after their cell";
    }
}

TEST(PuzzleBoardDig, OneDigShakes36FramesFallsARowIn5AndLandsTheFrameAfter) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    f.Tap(5, 0);
    PuzzleBlock& above = f.At(5, 0);  // the old row 1, shaking towards row 0
    int frames = 0;
    while (f.Moving() && frames < 100) {
        f.Step();
        ++frames;
    }
    EXPECT_EQ(above.getStat(), BlockStatNone);
    // The shake's last frame starts the fall with its first step; the frame after the
    // landing reports the stop, once.
    EXPECT_EQ(frames, 36 + 5);
    EXPECT_EQ(std::count(f.Battle().hooks.begin(), f.Battle().hooks.end(), "StopBlockAll"), 0);
    f.Step();
    EXPECT_EQ(std::count(f.Battle().hooks.begin(), f.Battle().hooks.end(), "StopBlockAll"), 1);
    f.Step(40);
    EXPECT_EQ(std::count(f.Battle().hooks.begin(), f.Battle().hooks.end(), "StopBlockAll"), 1);
}

TEST(PuzzleBoardDig, ASecondDigDuringTheShakeDropsTheFirstColumnAtOnce) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    f.Tap(1, 0);
    f.Step(10);
    ASSERT_EQ(f.At(1, 2).getStat(), BlockStatDropWait);
    f.Tap(4, 2);
    // A dig first lets go of whatever is already shaking, so column 1 falls with its recycled
    // block included. The blocks set loose by the new dig in column 4 still get their own shake.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(f.At(1, r).getStat(), BlockStatDrop) << r;
    EXPECT_EQ(f.At(4, 3).getStat(), BlockStatDropWait);
    EXPECT_EQ(f.Board().GetTouchCount(), 2);
    ASSERT_TRUE(f.Settle());
    // Two columns that move at overlapping times count as one movement and give a single stop
    // report.
    EXPECT_EQ(std::count(f.Battle().hooks.begin(), f.Battle().hooks.end(), "StopBlockAll"), 1);
}

TEST(PuzzleBoardDig, ATapBesideTheBlocksDropsWhatShakesOrOnlyReportsTheSlideStop) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    const eng::Vec2 beside{40, 1200};  // above the board, on nothing
    f.TapAt(beside);
    EXPECT_EQ(f.Battle().hooks, std::vector<std::string>{"SlideStop"});
    EXPECT_FALSE(f.Moving());

    f.Tap(6, 1);
    // Drops the hooks recorded by the dig, so that the check below sees only those of the second
    // tap beside the blocks.
    f.Battle().hooks.clear();
    f.TapAt(beside);
    EXPECT_TRUE(f.Battle().hooks.empty());
    EXPECT_EQ(f.CountStat(BlockStatDropWait), 0);
    EXPECT_EQ(f.At(6, 1).getStat(), BlockStatDrop);
}

TEST(PuzzleBoardDig, TheDropLockKeepsBlocksShakingAndTheTouchDropOnlyReports) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    f.Board().SetBlockDropAllLock(true);
    f.Tap(0, 0);
    // Eighty frames are well beyond the 36 of a normal shake, so blocks that still shake are being
    // held by the lock.
    f.Step(80);
    EXPECT_EQ(f.CountStat(BlockStatDropWait), 6);
    f.Battle().hooks.clear();
    f.TapAt({40, 1200});
    // Under the lock the tap has nothing it may drop and acts as on a standing board, with the
    // slide stop as its only report.
    EXPECT_EQ(f.Battle().hooks, std::vector<std::string>{"SlideStop"});
    EXPECT_EQ(f.CountStat(BlockStatDropWait), 6);
    // The lock has to go before Settle, as the held blocks would not start falling under it.
    f.Board().SetBlockDropAllLock(false);
    ASSERT_TRUE(f.Settle());
}

TEST(PuzzleBoardDig, WhatATapDoesToEachKindOfBlock) {
    struct Case {
        const char* name;
        char letter;
        bool touchLock;
        bool dug;
        std::vector<SE_PUZZLE> sounds;
    };
    const Case cases[] = {
        {"clay is dug", 'C', false, true, {SE_PUZZLE::SE_PUZZLE_DIG}},
        {"ojama cannot be dug", 'O', false, false, {SE_PUZZLE::SE_PUZZLE_DIG_NG}},
        {"hard cannot be dug", 'H', false, false, {SE_PUZZLE::SE_PUZZLE_DIG_NG}},
        {"a locked block is silent", '2', true, false, {}},
        {"a locked roulette still spins", 'R', true, false, {SE_PUZZLE::SE_PUZZLE_ROULETTE}},
    };
    for (const Case& c : cases) {
        qeltest::ScreenHarness h;
        BoardFixture f(h);
        ASSERT_TRUE(f.Land());
        f.At(2, 1).setType(BoardFixture::TypeOf(c.letter));
        f.Board().SetBlockTouchLock(2, 1, c.touchLock);
        // Remembers which block is in the cell. A dig recycles it and puts another in its place,
        // so a changed pointer afterwards means the block was dug.
        PuzzleBlock* block = &f.At(2, 1);
        f.Tap(2, 1);
        EXPECT_EQ(f.Board().sounds, c.sounds) << c.name;
        EXPECT_EQ(&f.At(2, 1) != block, c.dug) << c.name;
        EXPECT_EQ(f.Board().GetTouchCount(), c.dug ? 1 : 0) << c.name;
        EXPECT_EQ(f.Board().GetTouchBlock(), nullptr) << c.name;
        if (c.letter == 'R') {
            // Tapping a roulette stops it in place. The cell keeps its block, no touch is counted,
            // and the match pass runs because the new type may complete a group.
            EXPECT_NE(block->getType(), BlockTypeRoulette) << "it took a reel's type";
            EXPECT_EQ(f.Board().matchPasses, 1);
        }
    }
}

// --- Sliding ---

struct SlideBoard {
    // The harness is declared before the fixture because the fixture is built on it; members are
    // set up in this order and destroyed in reverse.
    qeltest::ScreenHarness h;
    BoardFixture f{h};

    // Column 3 dug at row 1, so its blocks above shake; column 2 holds a "5" at row 1.
    explicit SlideBoard(bool dig = true) {
        f.Type(
            "1111111\n"
            "2222222\n"
            "3333333\n"
            "1111111\n"
            "2252222\n"
            "3333333\n");
        EXPECT_TRUE(f.Land());
        if (dig) f.Tap(3, 1);
        // Clears hooks and sounds but not the touch count, which stays at 1 after the dig. The
        // slide tests below count on from there.
        f.Battle().hooks.clear();
        f.Board().sounds.clear();
    }
};

TEST(PuzzleBoardSlide, ADragBeyondTheThresholdMovesTheBlockIntoTheNeighboursHole) {
    struct Case {
        int slideParamIndex;
        float drag;
        bool slides;
    };
    // At index 5 the drag must exceed 10: 10 leaves the block in place and 11 moves it. At index 0
    // the limit is lower, as 6 is already enough while 5 to the left is not.
    for (const Case& c :
         {Case{5, 10.f, false}, Case{5, 11.f, true}, Case{0, 6.f, true}, Case{0, -5.f, false}}) {
        SlideBoard s;
        if (auto* global = GlobalVariable::Instance())
            global->SetSlideParamIndex(c.slideParamIndex);
        PuzzleBlock* held = &s.f.At(2, 1);
        // After the dig this is the recycled block at the top of column 3, and it is the one that
        // will appear in the hole in place of the held block.
        PuzzleBlock* filler = &s.f.At(3, 5);
        s.f.Down(2, 1);
        ASSERT_EQ(s.f.Board().GetTouchBlock(), held);
        s.f.MoveBy({c.drag, 0});
        EXPECT_EQ(s.f.Board().GetTouchBlock() == nullptr, c.slides) << c.drag;
        s.f.Up();
        if (!c.slides) {
            EXPECT_EQ(s.f.Board().GetTouchCount(), 2) << "released over it, it is dug";
            continue;
        }
        EXPECT_EQ(s.f.Board().GetTouchCount(), 1) << "a slide is no dig";
        EXPECT_EQ(&s.f.At(3, 1), filler) << "the neighbour's next block fills the hole";
        // The held block does not change columns itself. Its Level5 type is copied to the filler,
        // and the object stays in column 2 to be recycled.
        EXPECT_EQ(filler->getType(), BlockTypeLevel5);
        EXPECT_EQ(&s.f.At(2, 5), held) << "the hole moved: the held block is recycled";
        EXPECT_EQ(s.f.CountStat(BlockStatDropWait), 0) << "the touch-drop ran";
        ASSERT_TRUE(s.f.Settle());
        // Row 1 begins at (5 - 1) * 8 = 32. Column 2 now shows the "1" that came down from row 2,
        // and column 3 the "5" that was slid across.
        EXPECT_EQ(s.f.Picture().substr(32, 7), "2215222") << s.f.Picture();
    }
}

TEST(PuzzleBoardSlide, NoRoomHardBlocksAndAStandingBoardKeepEverythingInPlace) {
    {
        SlideBoard s;  // column 1 is full at the held block's height
        PuzzleBlock* held = &s.f.At(2, 1);
        s.f.Down(2, 1);
        s.f.MoveBy({-30, 0});
        // The drag is long enough, but column 1 has no gap at this height. The block stays in hand
        // instead of being dropped, and nothing on the board moves.
        EXPECT_EQ(s.f.Board().GetTouchBlock(), held) << "held, waiting for room";
        EXPECT_EQ(&s.f.At(2, 1), held);
    }
    {
        SlideBoard s;
        s.f.At(2, 1).setType(BlockTypeHard);
        s.f.Down(2, 1);
        s.f.MoveBy({30, 0});
        EXPECT_EQ(s.f.Board().GetTouchBlock(), nullptr) << "a Hard block is let go";
        EXPECT_EQ(s.f.At(2, 1).getType(), BlockTypeHard);
    }
    {
        SlideBoard s(false);  // nothing shakes
        PuzzleBlock* held = &s.f.At(2, 1);
        s.f.Down(2, 1);
        s.f.MoveBy({30, 0});
        EXPECT_EQ(s.f.Board().GetTouchBlock(), held) << "still over it: held";
        EXPECT_EQ(&s.f.At(2, 1), held);
        EXPECT_FALSE(s.f.Moving());
    }
}

TEST(PuzzleBoardSlide, TheFillerTakesTheHeldBlocksReelsAndNutrient) {
    SlideBoard s;
    PuzzleBlock& held = s.f.At(2, 1);
    held.setType(BlockTypeRoulette);
    // One promotion puts a Level5 on the first reel and the count at 1, so that a filler which
    // copies the reels can be told from one that starts with fresh ones.
    held.ChangeHigherType(0);
    held.setIsNutrient(true);
    PuzzleBlock* filler = &s.f.At(3, 5);
    // Read before the drag, because the slide recycles the held block and moves it away from this
    // height.
    const float heldY = held.getY();
    s.f.Down(2, 1);
    s.f.MoveBy({30, 0});
    EXPECT_EQ(filler->getType(), BlockTypeRoulette);
    EXPECT_EQ(filler->rouletteCount, 1);
    EXPECT_EQ(filler->rouletteType,
              (std::array<BlockType, 5>{BlockTypeLevel5, BlockTypeLevel1, BlockTypeLevel1,
                                        BlockTypeLevel1, BlockTypeLevel5}));
    EXPECT_TRUE(filler->getIsNutrient());
    EXPECT_FALSE(filler->getIsNext());
    EXPECT_TRUE(filler->bSlide);
    EXPECT_FLOAT_EQ(filler->getY(), heldY);
    EXPECT_FALSE(held.getIsNutrient()) << "recycled afresh";
}

// --- Stop report and the clear mode ---

TEST(PuzzleBoardStep, TheStopIsReportedOncePerMovementAndNeverOnAStandingBoard) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    ASSERT_TRUE(f.Land());
    f.Step(40);
    EXPECT_TRUE(f.Battle().hooks.empty());
    f.Tap(0, 3);
    ASSERT_TRUE(f.Settle());
    f.Step(40);
    EXPECT_EQ(std::count(f.Battle().hooks.begin(), f.Battle().hooks.end(), "StopBlockAll"), 1);
    EXPECT_GE(f.Board().matchPasses, 1) << "the landing ran the match pass";
}

TEST(PuzzleBoardStep, TheClearModeHoldsFallingBlocksWhileReelsAndFadesRun) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.At(0, 0).setType(BlockTypeRoulette);
    f.Board().SetEnable(true);
    // The blocks have not landed in this test; this starts their long fall from above the board,
    // so that they are in mid-air when the clear mode begins.
    f.Board().DropBlockAll();
    f.Step(5);
    const float y = f.At(2, 2).getY();
    f.Board().SetEnable(false);
    f.SetClear(true);
    PuzzleBlock& block = f.At(2, 2);
    ASSERT_TRUE(block.IsEnableFading());
    const float reel = f.At(0, 0).ReelPosition(0);
    // Twenty frames are more than the 15 a fade takes, so the fade can finish while the block
    // hangs at the same height.
    f.Step(20);
    EXPECT_NE(f.At(0, 0).ReelPosition(0), reel) << "the reels turn";
    EXPECT_FLOAT_EQ(block.getY(), y) << "nothing moves";
    EXPECT_EQ(block.getStat(), BlockStatDrop);
    EXPECT_FALSE(block.IsEnableFading()) << "the fade ran to its end";
    f.SetClear(false);
    f.Step();
    // The drop state was kept through the hold, so one step after the clear mode ends the block
    // falls on from where it stopped.
    EXPECT_LT(block.getY(), y);
}

}  // namespace
}  // namespace Qel::Puzzle
