// The board's special rules on small typed boards: nutrient bursts and the nutrient skill,
// the match pass after a burst, the nutrient roll, roulette reels and taps, skill counters,
// target counting and the board shake.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/CRandom.h"
#include "core/libdef.h"
#include "domain/MonsterDef.h"
#include "engine/GameObject.h"
#include "puzzle/board/PuzzleBlock.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BoardFixture;
using Cell = std::pair<int, int>;

// No two equal levels side by side, so nothing unites by itself.
constexpr const char* kNoRuns =
    "1212121\n"
    "3434343\n"
    "1212121\n"
    "3434343\n"
    "1212121\n"
    "3434343\n";

// The blocks (by their cell before the dig) whose pending type a dig changed, the dug block
// left out since it is recycled with a fresh type.
std::set<Cell> PromotedByDig(BoardFixture& f, int column, int row) {
    // Blocks are remembered by pointer, because a dig moves the blocks of its column to other
    // cells. Reading the cells again after the tap would compare different blocks with each other.
    std::vector<std::pair<PuzzleBlock*, BlockType>> before;
    std::vector<Cell> cells;
    // All six rows are recorded, row 5 with the next blocks included, so a wrongly promoted next
    // block would turn up in the result.
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 6; ++r) {
            before.emplace_back(&f.At(c, r), f.At(c, r).getNextType());
            cells.emplace_back(c, r);
        }
    // The dug block's pointer is taken before the tap for the same reason: afterwards the cell may
    // hold another block.
    PuzzleBlock* dug = &f.At(column, row);
    f.Tap(column, row);
    std::set<Cell> promoted;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].first != dug && before[i].first->getNextType() != before[i].second)
            promoted.insert(cells[i]);
    // Cells are reported as they were before the dig, which lets a case list its expected area in
    // the coordinates of the typed board.
    return promoted;
}

// A board with no runs, at rest, and a nutrient block of the level at the cell; null when
// the board did not land.
PuzzleBlock* PlaceNutrient(BoardFixture& f, BlockType level, int column, int row) {
    // The level and the nutrient mark are set after the landing, so the board comes to rest on the
    // plain kNoRuns layout whatever level a case asks for.
    f.Type(kNoRuns);
    if (!f.Land()) return nullptr;
    PuzzleBlock& block = f.At(column, row);
    block.setType(level);
    block.setIsNutrient(true);
    return &block;
}

// Both bounds are inclusive, and the excepted cells are usually the dug block itself. Rect(0, 1,
// 0, 4, {{0, 2}}) spans two columns of five rows and leaves out one cell, which gives 9.
std::set<Cell> Rect(int c0, int c1, int r0, int r1, std::set<Cell> except = {}) {
    std::set<Cell> out;
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r)
            if (!except.contains({c, r})) out.insert({c, r});
    return out;
}

// Digs a nutrient block of each level and compares three things with the table: the promoted
// cells, the number of bursts, and each burst's size and centre. The areas are the blocks above
// and below for Level1, the four neighbours for Level2, the 3x3 square for Level3, three columns
// for Level4 and the whole board for Level5, each cut off at the board's edges and below row 5.
TEST(NutrientBurst, EachLevelPromotesItsAreaButNeverTheNextBlocks) {
    struct Case {
        const char* name;
        BlockType level;
        int column, row;
        std::set<Cell> promoted;
        std::vector<eng::Vec2> burstCells;   // size of each burst, in cells
        std::vector<eng::Vec2> burstCentre;  // in cells from the board's origin
    };
    // Whole coordinates are block centres, so a burst over an even number of cells is centred on a
    // half. Level1 at (3,4) covers rows 3 and 4, giving size 1x2 and centre 3.5; row 5 is cut off.
    // Level2 at (0,2) has two bursts: the column part is 1x3, and the row part loses its left cell
    // and becomes 2x1 around 0.5.
    const Case cases[] = {
        {"Level1 on the bottom row", BlockTypeLevel1, 2, 0, {{2, 1}}, {{1, 2}}, {{2, 0.5f}}},
        {"Level1 on the top row: the next block stays",
         BlockTypeLevel1,
         3,
         4,
         {{3, 3}},
         {{1, 2}},
         {{3, 3.5f}}},
        {"Level2 at the left edge",
         BlockTypeLevel2,
         0,
         2,
         {{0, 1}, {0, 3}, {1, 2}},
         {{1, 3}, {2, 1}},
         {{0, 2}, {0.5f, 2}}},
        {"Level3 in a corner",
         BlockTypeLevel3,
         6,
         0,
         {{6, 1}, {5, 0}, {5, 1}},
         {{2, 2}},
         {{5.5f, 0.5f}}},
        {"Level3 inside", BlockTypeLevel3, 3, 2, Rect(2, 4, 1, 3, {{3, 2}}), {{3, 3}}, {{3, 2}}},
        {"Level4 in column 0",
         BlockTypeLevel4,
         0,
         2,
         Rect(0, 1, 0, 4, {{0, 2}}),
         {{2, 5}},
         {{0.5f, 2}}},
        {"Level5", BlockTypeLevel5, 3, 2, Rect(0, 6, 0, 4, {{3, 2}}), {{7, 5}}, {{3, 2}}},
    };
    // A fresh screen and board per case keep the sounds, burst flags and touch flag of one dig out
    // of the next.
    for (const Case& c : cases) {
        qeltest::ScreenHarness h;
        BoardFixture f(h);
        PuzzleBlock* placed = PlaceNutrient(f, c.level, c.column, c.row);
        ASSERT_NE(placed, nullptr);
        PuzzleBlock& dug = *placed;
        EXPECT_EQ(PromotedByDig(f, c.column, c.row), c.promoted) << c.name;
        EXPECT_TRUE(f.Board().m_bNutrientTouch) << c.name;
        EXPECT_FALSE(dug.getIsNutrient()) << "the roll found no monster: " << c.name;
        EXPECT_NE(std::find(f.Board().sounds.begin(), f.Board().sounds.end(),
                            SE_PUZZLE::SE_PUZZLE_BLOCK_NUTRIENT),
                  f.Board().sounds.end());
        // A block has two burst slots, and in this table just Level2 fills both. The other levels
        // must leave slot 1 unset, so unused slots are checked too before the loop moves on.
        for (size_t b = 0; b < 2; ++b) {
            const bool used = b < c.burstCells.size();
            EXPECT_EQ(dug.m_bNutrientSet[b], used) << c.name << " burst " << b;
            if (!used) continue;
            const NutrientScaleEffect& burst = dug.nutrientScaleEffect[b];
            EXPECT_EQ(burst.TargetScale().x, c.burstCells[b].x) << c.name;
            EXPECT_EQ(burst.TargetScale().y, c.burstCells[b].y) << c.name;
            // A cell is 100 pixels wide, so a centre of 5.5 lies 550 pixels right of the board's
            // origin.
            EXPECT_FLOAT_EQ(burst.TargetPosition().x,
                            f.Board().OriginX() + 100.f * c.burstCentre[b].x)
                << c.name;
            EXPECT_FLOAT_EQ(burst.TargetPosition().y,
                            f.Board().OriginY() + 100.f * c.burstCentre[b].y)
                << c.name;
        }
    }
}

// The near levels draw one value per neighbour, next blocks included though never promoted.
TEST(NutrientBurst, DrawsOneValuePerNearCandidate) {
    struct Case {
        BlockType level;
        int column, row;
        int draws;
    };
    // The count covers neighbours inside the board. Level2 at (0,4) has one below, one to the
    // right and the next block above, which makes 3; the left one does not exist.
    const Case cases[] = {
        {BlockTypeLevel1, 2, 0, 1},  // only the block above
        {BlockTypeLevel1, 3, 4, 2},  // the next block above draws too
        {BlockTypeLevel2, 0, 4, 3},
        {BlockTypeLevel3, 3, 2, 8},
        {BlockTypeLevel3, 3, 4, 8},  // three of the eight are next blocks
        {BlockTypeLevel4, 3, 4, 0},  // the far levels draw nothing
    };
    for (const Case& c : cases) {
        qeltest::ScreenHarness h;
        BoardFixture f(h);
        PuzzleBlock* placed = PlaceNutrient(f, c.level, c.column, c.row);
        ASSERT_NE(placed, nullptr);
        PuzzleBlock& dug = *placed;
        // The copy starts in the same state as the game's generator and is advanced by the
        // expected number of draws. If both then yield the same next value, the burst used up just
        // that many.
        libdef::g_random.SetSeed(17);
        CRandom expected = libdef::g_random;
        for (int i = 0; i < c.draws; ++i) expected.GetI();
        // Called directly instead of through a tap: a dig also gives the recycled block a fresh
        // type, and those draws would spoil the count.
        f.Board().ProcNutrient(&dug);
        EXPECT_EQ(libdef::g_random.GetI(), expected.GetI()) << c.level << " at " << c.row;
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(f.At(col, 5).getNextType(), f.At(col, 5).getType()) << "next blocks stay";
    }
}

// The Level4 area around (1,2) holds 14 other blocks: five Ojama in column 0, four Level5 in
// column 1 and five Hard in column 2. The five Ojama change, and the expected set fails if a
// Level5 or Hard block gets a new pending type.
TEST(NutrientBurst, OjamaRiseToClayWhileLevelFiveAndHardStay) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(
        "1111111\n"
        "O5H1111\n"
        "O5H1111\n"
        "O5H1111\n"
        "O5H1111\n"
        "O5H1111\n");
    ASSERT_TRUE(f.Land());
    f.At(1, 2).setIsNutrient(true);
    f.At(1, 2).setType(BlockTypeLevel4);
    const std::set<Cell> promoted = PromotedByDig(f, 1, 2);
    EXPECT_EQ(promoted, Rect(0, 0, 0, 4));
    for (int r = 0; r < 5; ++r) EXPECT_EQ(f.At(0, r).getNextType(), BlockTypeClay) << r;
}

// The nutrient skill moves no block, so only the end check can unite what it promoted: once
// the burst has ended and every change is over.
TEST(NutrientBurst, AMatchPassRunsOnceTheBurstAndEveryChangeHaveEnded) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    // The bottom row reads 3 4 2 1 2 4 3, and column 3 has Level2 in rows 1 and 2. Raising (3,0)
    // from Level1 to Level2 therefore completes a run of three both along the row and up the
    // column. Changing the layout means checking that no run stands before the promotion.
    f.Type(
        "1111111\n"
        "1212121\n"
        "3434343\n"
        "1212121\n"
        "1212121\n"
        "3421243\n");
    ASSERT_TRUE(f.Land());
    f.Board().match = true;
    // A seed whose first pick among the 35 candidates is (3,0), column 3 from the bottom.
    int32_t seed = 1;
    while (CRandom(seed).GetI() % 35 != 15) ++seed;
    // The candidates are listed five to a column, so (3,0) has index 3 * 5 + 0 = 15. The seed must
    // be set right before the call, since a draw in between would move the pick.
    libdef::g_random.SetSeed(seed);
    f.Board().ProcRandomNutrient(1);
    // The touch flag is raised by hand because no tap takes place here. The loop below waits for
    // the board's end check to drop it.
    f.Board().SetNutrientTouch(true);
    ASSERT_TRUE(f.At(3, 0).IsChange);
    int frames = 0;
    const int passes = f.Board().matchPasses;
    // The limit of 60 frames ends the test if the flag stays up. The pass count is compared before
    // each step, so a pass that comes while the flag still holds fails at its frame.
    while (f.Board().m_bNutrientTouch && frames < 60) {
        EXPECT_EQ(f.Board().matchPasses, passes) << frames;
        f.Step();
        ++frames;
    }
    EXPECT_EQ(f.Board().matchPasses, passes + 1);
    EXPECT_GE(frames, 20) << "not before the promoted block's change ended";
    EXPECT_EQ(f.At(3, 0).getType(), BlockTypeLevel2);
    const auto& hooks = f.Battle().hooks;
    // The pass counter shows just that a pass ran. The DeleteBlock entry among the battle's hooks
    // shows that it found the new run and united it.
    EXPECT_NE(std::find_if(hooks.begin(), hooks.end(),
                           [](const std::string& s) { return s.starts_with("DeleteBlock"); }),
              hooks.end())
        << ::testing::PrintToString(hooks);
}

// After a dig the burst's block is recycled: its flags clear only once it has landed.
TEST(NutrientBurst, TheDugBlocksBurstEndsWhenItHasLanded) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(kNoRuns);
    ASSERT_TRUE(f.Land());
    PuzzleBlock& dug = f.At(3, 4);
    dug.setType(BlockTypeLevel1);
    dug.setIsNutrient(true);
    f.Tap(3, 4);
    int frames = 0;
    // The board's touch flag must hold for as long as the block's own burst flag does, so it is
    // checked in each frame before the step.
    for (; frames < 80 && dug.m_bNutrientSet[0]; ++frames) {
        EXPECT_TRUE(f.Board().m_bNutrientTouch);
        f.Step();
    }
    EXPECT_GT(frames, 36) << "it shook and fell first";
    // Read in the very frame the burst flag cleared: the block is already at rest, which ties the
    // clearing to the landing and not to a fixed time.
    EXPECT_EQ(dug.getStat(), BlockStatNone);
    ASSERT_TRUE(f.Settle());
    EXPECT_FALSE(f.Board().m_bNutrientTouch);
}

// Zero means no limit, and a count above the number of candidates must not run past their list.
// Both Hard blocks lie below row 5, so 7 * 5 - 2 = 33 Level1 blocks become Level2. The count also
// looks at row 5, where a promoted next block would push it over 33.
TEST(RandomNutrient, ACountOfZeroOrBeyondTheCandidatesPromotesThemAll) {
    for (int count : {0, 40}) {
        qeltest::ScreenHarness h;
        BoardFixture f(h);
        f.Type(
            "1111111\n"
            "H111111\n"
            "1111111\n"
            "1111111\n"
            "1111111\n"
            "111111H\n");
        ASSERT_TRUE(f.Land());
        f.Board().ProcRandomNutrient(count);
        int promoted = 0;
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r)
                if (f.At(c, r).getNextType() == BlockTypeLevel2) ++promoted;
        EXPECT_EQ(promoted, 33) << "35 below the next row, 2 of them Hard; count " << count;
    }
}

TEST(RandomNutrient, EachPickIsADrawModuloTheCandidatesLeftAndGrowsItsBurst) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(kNoRuns);
    ASSERT_TRUE(f.Land());
    libdef::g_random.SetSeed(11);
    f.Board().ProcRandomNutrient(3);
    // Candidates column by column, each from the bottom.
    std::vector<Cell> candidates;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 5; ++r) candidates.emplace_back(c, r);
    // A separate generator with the same seed replays the picks. The board's call has already
    // happened, so the two streams do not disturb each other.
    CRandom draws(11);
    std::set<Cell> expected;
    for (int k = 0; k < 3; ++k) {
        // The divisor shrinks with the list: 35, then 34, then 33. Erasing keeps the order, so
        // after index 7, cell (1,2), is picked, a second 7 means (1,3). Swapping the last
        // candidate into the gap would give other cells for the same seed.
        const auto pick = static_cast<size_t>(draws.GetI()) % candidates.size();
        expected.insert(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::set<Cell> picked;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 6; ++r)
            if (f.At(c, r).IsChange) picked.insert({c, r});
    EXPECT_EQ(picked, expected);

    // The set is sorted by column and then row, so this is the leftmost and lowest picked block,
    // not necessarily the first one drawn.
    const Cell first = *picked.begin();
    PuzzleBlock& block = f.At(first.first, first.second);
    ASSERT_TRUE(block.m_bNutrientSet[0]);
    // Ten frames into the burst its width is 1.5 cells, and it still sits over its own block.
    f.Step(10);
    EXPECT_FLOAT_EQ(block.nutrientScaleEffect[0].Scale().x, 1.5f);
    EXPECT_FLOAT_EQ(block.nutrientScaleEffect[0].Position().x, block.getX());
}

// Measures the nutrient rate of each level in percent, then checks that Clay, Ojama, Hard and
// Roulette leave the random stream alone, and last that a miss does not take away a mark.
TEST(NutrientRoll, LevelsComeOutAtTheirRatesAndOtherKindsNeverDraw) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    if (!MonsterDef::Instance()) {
        eng::GameObject* manager = eng::GameObject::Create("MonsterManager");
        manager->SetTag(MonsterDef::kTag);
        manager->AddComponent<MonsterDef>()->Initialize();
    }
    // A fixed seed makes the measured rates the same on each run, so the tolerance cannot fail by
    // chance from one run to another.
    libdef::SeedRandom(3);
    PuzzleBlock& block = f.At(2, 2);
    constexpr int kRolls = 40000;
    const float rates[] = {7.5f, 1.65f, 0.9f, 0.75f, 0.65f};
    for (int level = 0; level < 5; ++level) {
        int hits = 0;
        for (int i = 0; i < kRolls; ++i) {
            block.setType(static_cast<BlockType>(level));
            // The mark has to be cleared before each roll because a miss keeps it. Without this
            // line every roll after the first hit would count as a hit.
            block.setIsNutrient(false);
            block.CalcNutrient();
            if (block.getIsNutrient()) ++hits;
        }
        // Of 40000 rolls, 7.5 percent is 3000 hits, and the tolerance of 0.25 points allows 100
        // hits either way.
        EXPECT_NEAR(100.f * static_cast<float>(hits) / kRolls, rates[level], 0.25f) << level;
    }
    for (BlockType t : {BlockTypeClay, BlockTypeOjama, BlockTypeHard, BlockTypeRoulette}) {
        // The state is copied before the roll, and afterwards both sides are drawn from copies, so
        // the comparison itself does not advance the game's generator.
        const CRandom before = libdef::g_random;
        block.setType(t);
        block.CalcNutrient();
        CRandom after = libdef::g_random;
        CRandom copy = before;
        EXPECT_EQ(after.GetI(), copy.GetI()) << "no draw for type " << t;
    }
    // A roll that misses leaves a mark the block already has.
    block.setType(BlockTypeLevel5);
    // At 0.65 percent about one of the 200 rolls hits, so nearly all of them exercise the miss.
    for (int i = 0; i < 200; ++i) {
        block.setIsNutrient(true);
        block.CalcNutrient();
        ASSERT_TRUE(block.getIsNutrient());
    }
}

// --- Roulette ---

TEST(Roulette, ReelsFollowOneAnotherAHundredPixelsApartFromReelZeroAtTheCentre) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    PuzzleBlock& block = f.At(2, 1);
    block.setType(BlockTypeRoulette);
    // The five types differ, so the type at the centre tells which reel is there.
    block.rouletteType = {BlockTypeLevel2, BlockTypeLevel3, BlockTypeLevel4, BlockTypeClay,
                          BlockTypeLevel5};
    // The board's clear mode still turns the reels.
    f.SetClear(true);
    f.Step(1);
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(block.ReelPosition(k), block.ReelPosition(0) - 100.f * k, 0.01f) << k;
    EXPECT_EQ(block.RouletteCentreType(), BlockTypeLevel2);
    // Reel k reaches the centre 6 k frames after the first.
    for (int k = 1; k < 5; ++k) {
        // One frame has already run, so five more make frame 6 for reel 1, and six each bring
        // reels 2, 3 and 4 in at frames 12, 18 and 24. That is 100 pixels in six frames, about
        // 16.7 a frame.
        f.Step(k == 1 ? 5 : 6);
        EXPECT_NEAR(block.ReelPosition(k), 0.f, 0.01f) << k;
        EXPECT_EQ(block.RouletteCentreType(), block.rouletteType[static_cast<size_t>(k)]) << k;
    }
}

TEST(Roulette, ATapWhileTheLevelFiveReelIsNearestGivesLevelFiveAndMatchesAtOnce) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(kNoRuns);
    ASSERT_TRUE(f.Land());
    PuzzleBlock& block = f.At(3, 1);
    // Reel k is centred at frame 6 k, so reel 4 needs 24 frames: the 22 stepped below and the two
    // of the tap. A change to the reel speed or to the tap's length must change the 22.
    block.setType(BlockTypeRoulette);
    // The tap's two frames included, reel 4 is at the centre when the finger lifts.
    f.Step(22);
    // Nothing is stepped between the tap and the checks, so the one extra pass must come from the
    // tap itself.
    const int passes = f.Board().matchPasses;
    f.Tap(3, 1);
    EXPECT_EQ(block.getType(), BlockTypeLevel5);
    EXPECT_EQ(f.Board().matchPasses, passes + 1);
    EXPECT_NE(
        std::find(f.Board().sounds.begin(), f.Board().sounds.end(), SE_PUZZLE::SE_PUZZLE_ROULETTE),
        f.Board().sounds.end());
}

// --- Skill counters ---

TEST(SkillCounters, DigsFillEachLevelUpToItsTurnAndSettersRefill) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(kNoRuns);
    ASSERT_TRUE(f.Land());
    PuzzleBase& board = f.Board();
    // Entry i is the number of turns level i needs; zero stands for a level without an active
    // skill, whose counter must stay at zero.
    f.Board().turnCounts = {5, 0, 2, 0, 0};
    // Six digs go one past the larger limit of 5, which shows the cap. They use columns 1 to 6,
    // and the board settles after each so the next dig meets blocks at rest.
    for (int dig = 1; dig <= 6; ++dig) {
        f.Tap(dig % 7, 0);
        ASSERT_TRUE(f.Settle());
        EXPECT_EQ(board.GetSkillBlockAppearCount(0), std::min(dig, 5)) << dig;
        EXPECT_EQ(board.GetSkillBlockAppearCount(1), 0) << "no active skill";
        EXPECT_EQ(board.GetSkillBlockAppearCount(2), std::min(dig, 2)) << dig;
    }
    board.SetSkillBlockAppearCount(0, 1);
    EXPECT_EQ(board.GetSkillBlockAppearCount(0), 1);
    // Without a value the setter fills the counter to the level's own turn count, here from 1 back
    // to 5.
    board.SetSkillBlockAppearCount(0);
    EXPECT_EQ(board.GetSkillBlockAppearCount(0), 5);
    // Initialize empties the counters, including the one just refilled.
    board.Initialize();
    for (int level = 0; level < 5; ++level) EXPECT_EQ(board.GetSkillBlockAppearCount(level), 0);
}

TEST(SkillCounters, TheFirstTurnRateRoundsUpAndNeverExceedsOne) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    // Half of 7 turns is 3.5 and rounds up to 4. A rate of 1.5 would give 10.5 and is held at the
    // full 7.
    f.Board().turnCounts = {7, 7, 0, 0, 0};
    f.Board().UpdateSkillBlockAppearCount(0, 0.5f);
    EXPECT_EQ(f.Board().GetSkillBlockAppearCount(0), 4);
    f.Board().UpdateSkillBlockAppearCount(1, 1.5f);
    EXPECT_EQ(f.Board().GetSkillBlockAppearCount(1), 7);
}

// --- Targets and shake ---

TEST(TargetBlocks, CountLeavesOutOjamaHardAndUnlessAskedTheNextRow) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(
        "11O1H11\n"
        "1111111\n"
        "11OO111\n"
        "1111111\n"
        "1H11111\n"
        "1111111\n");
    // From row 4 down the targets are 7, 5, 7, 6 and 7, together 32. The next row adds its five
    // Level1 blocks, which makes 37.
    EXPECT_EQ(f.Board().CountTargetBlock(false), 32);
    EXPECT_EQ(f.Board().CountTargetBlock(true), 37);
    // One target in the bottom row and one in the next row: clearing has to reach the next blocks
    // as well.
    f.At(0, 0).BeginTargetEffect();
    f.At(6, 5).BeginTargetEffect();
    f.Board().ClearBlockTarget();
    EXPECT_FALSE(f.At(0, 0).IsTarget);
    EXPECT_FALSE(f.At(6, 5).IsTarget);
}

TEST(BoardShake, SwingsTenPixelsEachSideForThirtySixFramesAndShiftsTheBlocks) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    f.Type(kNoRuns);
    ASSERT_TRUE(f.Land());
    PuzzleBase& board = f.Board();
    board.BeginShake();
    std::vector<float> offsets;
    // The offset is stored after each step, so the last entry belongs to the frame in which the
    // shake ended. That is why it must be exactly zero: a remainder would leave the board
    // displaced.
    while (board.IsBoardShaking() && offsets.size() < 60) {
        f.Step();
        offsets.push_back(board.ShakeOffsetX());
    }
    ASSERT_EQ(offsets.size(), 36u);
    EXPECT_EQ(offsets.back(), 0.f);
    EXPECT_EQ(*std::min_element(offsets.begin(), offsets.end()), -10.f);
    EXPECT_EQ(*std::max_element(offsets.begin(), offsets.end()), 10.f);

    board.BeginShake();
    // A swing may start from zero, so up to three frames are stepped until the offset shows. With
    // a zero offset the position check below would prove nothing.
    for (int i = 0; i < 3 && board.ShakeOffsetX() == 0.f; ++i) f.Step();
    const float offset = board.ShakeOffsetX();
    ASSERT_NE(offset, 0.f);
    EXPECT_FLOAT_EQ(f.At(0, 0).gameObject()->LocalPosition().x, board.GetBlockPosX(0) + offset);
}

}  // namespace
}  // namespace Qel::Puzzle
