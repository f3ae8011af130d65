// The normal stage board: its start board has no ready-made runs, the stage's fixed layout
// lands on exactly its cells, and the supply follows fever from the first block after it
// starts or ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/libdef.h"
#include "domain/HeroList.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/board/Stage1.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BoardFixture;

// Replaces the two values the stage asks of the battle, its layout number and the fever state,
// with plain fields, so a test can switch them between two calls.
class TestStage : public Stage1 {
public:
    using Stage1::Stage1;
    int hardBlock = 0;
    bool fever = false;

protected:
    int HardBlockNo() const override { return hardBlock; }
    bool IsFever() const override { return fever; }
};

// A stage board beside the fixture's, under the same block panel.
struct StageFixture {
    explicit StageFixture(int hardBlock = 0) : f(h) {
        stage = std::make_unique<TestStage>(&f.Battle(), PuzzleMain::kBoardX, PuzzleMain::kBoardY,
                                            nullptr);
        // The layout number must be in place before the board is built, because the start board is
        // laid during the two calls below. Setting it later would leave that board without the
        // layout.
        stage->hardBlock = hardBlock;
        stage->Initialize();
        stage->InitPuzzle(h.Find(BoardFixture::kBlockPanelPath));
    }
    BlockType At(int x, int y) const { return stage->GetBlock(x, y)->getType(); }

    // The order of the members matters: the fixture is built from the harness, and the stage holds
    // a pointer to the fixture's battle. Destruction runs backwards, so the stage goes first.
    qeltest::ScreenHarness h;
    BoardFixture f;
    std::unique_ptr<TestStage> stage;
};

TEST(Stage1Board, TheRedrawLeavesNoThreeInALineOverManySeeds) {
    StageFixture s;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        libdef::SeedRandom(seed);
        s.stage->InitBlockRandom();
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 6; ++y) {
                EXPECT_EQ(s.stage->GetBlock(x, y)->getIsNext(), y == 5);
                // A line of three is found at its last cell, by looking two cells back, so the
                // first two columns need no check. The row test below works the same way, and both
                // include the next row.
                if (x >= 2) {
                    ASSERT_FALSE(s.At(x, y) == s.At(x - 1, y) && s.At(x, y) == s.At(x - 2, y))
                        << "seed " << seed << " row " << y << " at column " << x;
                }
                if (y >= 2) {
                    ASSERT_FALSE(s.At(x, y) == s.At(x, y - 1) && s.At(x, y) == s.At(x, y - 2))
                        << "seed " << seed << " column " << x << " at row " << y;
                }
            }
        }
    }
}

// Cells count up from the bottom, and the default of six rows takes in the next row: Column(4, 2)
// is (4,0) and (4,1).
std::vector<BlockPos> Column(int x, int rows = 6) {
    std::vector<BlockPos> cells;
    for (int y = 0; y < rows; ++y) cells.emplace_back(x, y);
    return cells;
}

std::vector<BlockPos> Row(int y) {
    std::vector<BlockPos> cells;
    for (int x = 0; x < 7; ++x) cells.emplace_back(x, y);
    return cells;
}

// Cells shared by two parts stay in twice. Shape 4 joins 6 + 6 + 7 = 19 entries for 17 cells, so
// the result is compared through AsSet.
std::vector<BlockPos> Join(std::initializer_list<std::vector<BlockPos>> parts) {
    std::vector<BlockPos> cells;
    for (const auto& part : parts) cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

std::set<std::pair<int, int>> AsSet(const std::vector<BlockPos>& cells) {
    std::set<std::pair<int, int>> out;
    for (const BlockPos& c : cells) out.emplace(c.x, c.y);
    return out;
}

// Turns each code into its number and the number into cells and a block type. The letter picks the
// type and the second character the shape; H and O share their eleven shapes, while C has three of
// its own.
TEST(Stage1Board, EveryLayoutCodeCoversExactlyItsCells) {
    struct Layout {
        const char* shape;
        std::vector<BlockPos> cells;
    };
    // Shape 6 is a staircase rising to the right, with heights 1, 2, 3 and 4 in columns 3 to 6,
    // ten cells in all.
    const std::vector<Layout> shapes = {
        {"1", Column(6)},
        {"2", Join({Column(0), Column(6)})},
        {"3", Row(0)},
        {"4", Join({Column(0), Column(6), Row(0)})},
        {"5", {{0, 0}, {0, 1}, {1, 0}, {5, 0}, {6, 0}, {6, 1}}},
        {"6", Join({{{3, 0}}, Column(4, 2), Column(5, 3), Column(6, 4)})},
        {"7", {{0, 0}, {6, 0}}},
        {"8", Join({Column(0, 2), Column(6, 2)})},
        {"9", Join({Column(0, 3), Column(6, 3)})},
        {"A", {{0, 0}, {1, 0}, {5, 0}, {6, 0}}},
        {"B", Join({Column(0, 3), Column(6, 3), {{1, 0}, {5, 0}}})},
    };
    for (const Layout& shape : shapes) {
        for (const auto& [family, type] :
             {std::pair{"H", BlockTypeHard}, std::pair{"O", BlockTypeOjama}}) {
            const std::string code = std::string(family) + shape.shape;
            const int number = Domain::Hero::HeroList::HardBlockCode(code);
            const auto cells = Stage1::LayoutCells(number);
            EXPECT_EQ(AsSet(cells), AsSet(shape.cells)) << code;
            // The set comparison hides repeats, so the size is checked apart: the layout itself
            // must name each cell once, even where its parts meet in a corner.
            EXPECT_EQ(cells.size(), AsSet(cells).size()) << code << " lists a cell twice";
            EXPECT_EQ(Stage1::LayoutType(number), type) << code;
        }
    }
    const std::vector<std::pair<const char*, std::vector<BlockPos>>> clay = {
        {"C1", Join({Column(0), Column(1), Column(2), Column(3), Column(4), Column(5), Column(6)})},
        {"C2", Join({Column(0), Column(2), Column(4), Column(6)})},
        {"C3", Join({Row(1), Row(3)})},
    };
    for (const auto& [code, cells] : clay) {
        const int number = Domain::Hero::HeroList::HardBlockCode(code);
        EXPECT_EQ(AsSet(Stage1::LayoutCells(number)), AsSet(cells)) << code;
        EXPECT_EQ(Stage1::LayoutType(number), BlockTypeClay) << code;
    }
    // An empty code, an unknown letter, an unknown shape and a lower-case letter all give no
    // cells, so such a stage keeps its random board.
    for (const char* none : {"", "X1", "H0", "c1"})
        EXPECT_TRUE(Stage1::LayoutCells(Domain::Hero::HeroList::HardBlockCode(none)).empty())
            << none;
}

TEST(Stage1Board, TheStartBoardLaysTheStagesLayoutOverTheRandomOne) {
    // The corners of H4 belong to both shapes; C1 covers the next row too.
    for (const char* code : {"H4", "O7", "C1"}) {
        const int number = Domain::Hero::HeroList::HardBlockCode(code);
        StageFixture s(number);
        // H4 fixes 17 cells and leaves 25 random, O7 fixes the two bottom corners, and C1 fixes
        // all 42, so for C1 the second branch does not run.
        const auto cells = AsSet(Stage1::LayoutCells(number));
        const BlockType type = Stage1::LayoutType(number);
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 6; ++y)
                if (cells.count({x, y}))
                    EXPECT_EQ(s.At(x, y), type) << code << " " << x << "," << y;
                else
                    EXPECT_TRUE(IsMonsterBlockLevel(s.At(x, y)) || s.At(x, y) == BlockTypeClay)
                        << code << " " << x << "," << y;
    }
}

TEST(Stage1Board, TheSupplyFollowsFeverFromTheFirstBlockAfterItChanges) {
    StageFixture s;
    PuzzleBlock* any = s.stage->GetBlock(0, 0);
    // Without fever 400 draws must not bring a Level4. The comparison with Level3 relies on the
    // levels being the lowest values of the enum, in order.
    for (int i = 0; i < 400; ++i) {
        const BlockType t = s.stage->GetNextBlockType(any);
        ASSERT_NE(t, BlockTypeLevel4) << "draw " << i;
        ASSERT_TRUE(t <= BlockTypeLevel3 || t == BlockTypeClay) << "draw " << i;
    }
    // The first block after the change is the first fresh draw of the new shares: the
    // queue is refilled at once.
    auto firstDraw = [](uint64_t seed, std::initializer_list<std::pair<BlockType, int>> rates) {
        // This draw advances the shared generator, so the caller has to seed it again before
        // asking the stage; otherwise the stage would start from the second value.
        libdef::SeedRandom(seed);
        const int v = libdef::g_random.GetI() % 100;
        // The bounds are cumulative, and the first one above v wins. In fever 29 is Level1 and 30
        // is already Level2; a v of 80 gives Level4 in fever but Level3 in normal play.
        for (const auto& [type, bound] : rates)
            if (bound > v) return type;
        return BlockTypeClay;
    };
    // As shares these are 30, 25, 20, 15 and 10 percent in fever, against 35, 30, 25 and 10 in
    // normal play, where Level4 has none.
    const std::initializer_list<std::pair<BlockType, int>> fever = {{BlockTypeLevel1, 30},
                                                                    {BlockTypeLevel2, 55},
                                                                    {BlockTypeLevel3, 75},
                                                                    {BlockTypeLevel4, 90},
                                                                    {BlockTypeClay, 100}};
    const std::initializer_list<std::pair<BlockType, int>> normal = {
        {BlockTypeLevel1, 35}, {BlockTypeLevel2, 65}, {BlockTypeLevel3, 90}, {BlockTypeClay, 100}};
    int feverLevel4 = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        s.stage->fever = true;
        const BlockType expected = firstDraw(seed, fever);
        libdef::SeedRandom(seed);
        EXPECT_EQ(s.stage->GetNextBlockType(any), expected) << "seed " << seed;
        EXPECT_TRUE(s.stage->IsFeverUseBlock());
        // The preview holds 35 blocks after one has been handed out, so the change of supply
        // leaves no short queue behind.
        EXPECT_EQ(s.stage->GetPreview().size(), 35u);
        feverLevel4 += expected == BlockTypeLevel4;

        // Fever ends within the same round, so the switch back is tested on a queue just filled
        // with fever shares; the shifted seed gives this half its own draw.
        s.stage->fever = false;
        const BlockType back = firstDraw(seed + 1000, normal);
        libdef::SeedRandom(seed + 1000);
        EXPECT_EQ(s.stage->GetNextBlockType(any), back) << "seed " << seed;
        EXPECT_FALSE(s.stage->IsFeverUseBlock());
    }
    // Makes sure the 40 seeds reach the Level4 share at least once; at 15 percent about six are
    // expected. Without such a seed the loop would not show that fever deals Level4.
    EXPECT_GT(feverLevel4, 0) << "fever deals Level4";
}

}  // namespace
}  // namespace Qel::Puzzle
