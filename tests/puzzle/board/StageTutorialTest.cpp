// The tutorial board and its scripted queue: how a queue cell reads, which row an id takes,
// how the first board is laid for a queue of exactly one board, more or less, how a later
// block takes its entry, and that a normal stage board never touches the queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/libdef.h"
#include "engine/Log.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/board/PuzzleTutorialBlockDataManager.h"
#include "puzzle/board/StageTutorial.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BoardFixture;
using Block = PuzzleTutolialBlockData;
using Manager = PuzzleTutorialBlockDataManager;

constexpr int kCells = 42;

std::string Entries(const std::vector<int>& types) {
    std::string cell;
    for (int t : types) cell += std::to_string(t) + "_0|";
    return cell;
}

// A table of one row per id, in the built-in format.
void UseTable(const std::vector<std::pair<int, std::string>>& rows) {
    std::string text = "id,queue\n";
    for (const auto& [id, cell] : rows) text += std::to_string(id) + "," + cell + "\n";
    Manager::Instance().SetTableTextForTests(text);
}

TEST(TutorialBlockQueue, ReadsEntriesSkipsEmptyOnesAndLogsMalformedOnes) {
    struct Case {
        const char* cell;
        std::vector<Block> queue;
        int malformed;
    };
    const std::vector<Case> cases = {
        {"0_0|1_1|7_0",
         {{BlockTypeLevel1, false}, {BlockTypeLevel2, true}, {BlockTypeHard, false}},
         0},
        {"||2_5|||8_0|", {{BlockTypeLevel3, true}, {BlockTypeRoulette, false}}, 0},
        {"1_x|3_0|9_0|4|_1|-1_0", {{BlockTypeLevel4, false}}, 5},
        {"", {}, 0},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        const Manager::Queue queue = Manager::ParseQueue(c.cell);
        EXPECT_EQ(std::vector<Block>(queue.begin(), queue.end()), c.queue) << c.cell;
        EXPECT_EQ(log.Count("skipped the malformed entry"), c.malformed) << c.cell;
    }
}

TEST(TutorialBlockQueue, TheFirstRowOfTheIdWinsAndAMissingIdGivesNothing) {
    UseTable({{5, "4_0"}, {3, "0_1|1_0"}, {3, "2_0"}});
    Manager& m = Manager::Instance();
    for (int round = 0; round < 2; ++round) {
        m.Initialize(3);
        ASSERT_TRUE(m.IsExistData()) << "round " << round;
        EXPECT_EQ(m.GetBlockData(), Block(BlockTypeLevel1, true));
        EXPECT_EQ(m.GetBlockData(), Block(BlockTypeLevel2, false));
        EXPECT_FALSE(m.IsExistData());
        EXPECT_EQ(m.GetBlockData(), std::nullopt);
    }
    m.Initialize(11);
    EXPECT_FALSE(m.IsExistData());
    EXPECT_EQ(m.GetBlockData(), std::nullopt);
}

TEST(TutorialBlockQueue, TheShippedTableHoldsTheFourScriptsEachLongerThanABoard) {
    qeltest::ScreenHarness h;
    Manager::Instance().SetTableTextForTests(std::nullopt);
    Manager& m = Manager::Instance();
    for (int id : {3, 5, 11, 15}) {
        m.Initialize(id);
        EXPECT_GT(m.Count(), static_cast<size_t>(kCells)) << "script " << id;
    }
}

// A tutorial board beside the fixture's, under the same block panel.
struct TutorialFixture {
    TutorialFixture() : f(h) {}
    void Build() {
        board = std::make_unique<StageTutorial>(&f.Battle(), PuzzleMain::kBoardX,
                                                PuzzleMain::kBoardY, nullptr);
        board->Initialize();
        board->InitPuzzle(h.Find(BoardFixture::kBlockPanelPath));
    }
    BlockType At(int x, int y) const { return board->GetBlock(x, y)->getType(); }
    // Cell k of the column-order fill.
    BlockType Nth(int k) const { return At(k / 6, k % 6); }
    bool HasRun() const {
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 6; ++y) {
                if (x >= 2 && At(x, y) == At(x - 1, y) && At(x, y) == At(x - 2, y)) return true;
                if (y >= 2 && At(x, y) == At(x, y - 1) && At(x, y) == At(x, y - 2)) return true;
            }
        return false;
    }

    qeltest::ScreenHarness h;
    BoardFixture f;
    std::unique_ptr<StageTutorial> board;
};

// 42 cells without a run of three: the level of cell k by its column and index.
std::vector<int> RunFree(int count) {
    std::vector<int> types;
    for (int k = 0; k < count; ++k) types.push_back(((k / 6) % 2 + (k % 6)) % 2);
    return types;
}

TEST(TutorialBoard, AQueueOfExactlyOneBoardFillsItInColumnOrderAndStillBreaksRuns) {
    TutorialFixture t;
    // Run-free: the redraw has nothing to change.
    UseTable({{3, Entries(RunFree(kCells))}, {5, Entries(std::vector<int>(kCells, 0))}});
    Manager::Instance().Initialize(3);
    t.Build();
    const std::vector<int> script = RunFree(kCells);
    for (int k = 0; k < kCells; ++k) EXPECT_EQ(t.Nth(k), script[static_cast<size_t>(k)]) << k;
    for (int x = 0; x < 7; ++x) EXPECT_TRUE(t.board->GetBlock(x, 5)->getIsNext()) << x;

    // Every cell Level1: the queue is empty after the fill, so the redraw breaks the runs.
    libdef::SeedRandom(7);
    eng::LogCapture log;
    Manager::Instance().Initialize(5);
    t.board->InitBlockRandom();
    EXPECT_TRUE(log.Contains("isExistData = False"));
    EXPECT_FALSE(t.HasRun());
}

TEST(TutorialBoard, ALongerQueueKeepsTheScriptedBoardAndFeedsTheBlocksThatEnterLater) {
    TutorialFixture t;
    std::vector<int> types(kCells, 0);
    types.push_back(3);
    UseTable({{3, Entries(types) + "4_1|"}});
    Manager::Instance().Initialize(3);
    eng::LogCapture log;
    t.Build();
    EXPECT_TRUE(log.Contains("isExistData = True"));
    // The redraw was skipped: the runs of the script stand.
    for (int k = 0; k < kCells; ++k) EXPECT_EQ(t.Nth(k), BlockTypeLevel1) << k;
    EXPECT_EQ(Manager::Instance().Count(), 2u);

    // A dug block re-enters its column: its kind is drawn (the preview moves on), then the
    // entry's type and mark replace it.
    PuzzleColumn& column = *t.board->GetBlockColumn(2);
    for (const auto& [type, nutrient] :
         {std::pair{BlockTypeLevel4, false}, std::pair{BlockTypeLevel5, true}}) {
        const std::vector<BlockType> preview = t.board->GetPreview();
        PuzzleBlock* dug = column.Get(0);
        column.StackBlock({dug});
        EXPECT_EQ(column.Top(), dug);
        EXPECT_EQ(dug->getType(), type);
        EXPECT_EQ(dug->getIsNutrient(), nutrient);
        EXPECT_TRUE(dug->getIsNext());
        const std::vector<BlockType> after = t.board->GetPreview();
        ASSERT_EQ(after.size(), preview.size());
        EXPECT_TRUE(std::equal(preview.begin() + 1, preview.end(), after.begin()))
            << "the entering block's draw was not consumed";
    }
    EXPECT_FALSE(Manager::Instance().IsExistData());
    // With the queue spent, an entering block keeps its drawn kind.
    const BlockType drawn = t.board->GetPreview().front();
    PuzzleBlock* dug = column.Get(0);
    column.StackBlock({dug});
    EXPECT_EQ(dug->getType(), drawn);
}

TEST(TutorialBoard, AShorterQueueFillsTheFirstColumnsAndTheRedrawMayChangeThem) {
    TutorialFixture t;
    // Column 0 alternates (never redrawn: nothing left of it, no run below); column 1 is
    // all Level1, so the redraw must change its scripted cells.
    UseTable({{3, "0_0|1_1|0_0|1_0|0_0|1_0|" + Entries(std::vector<int>(6, 0))}});
    Manager::Instance().Initialize(3);
    eng::LogCapture log;
    t.Build();
    EXPECT_TRUE(log.Contains("|0_0||1_1||0_0||1_0||0_0||1_0||0_0||0_0||0_0||0_0||0_0||0_0|"))
        << log.Joined();
    EXPECT_TRUE(log.Contains("isExistData = False"));
    for (int y = 0; y < 6; ++y) EXPECT_EQ(t.At(0, y), y % 2) << y;
    EXPECT_TRUE(t.board->GetBlock(0, 1)->getIsNutrient());
    EXPECT_FALSE(t.HasRun());
    int changed = 0;
    for (int y = 0; y < 6; ++y) changed += t.At(1, y) != BlockTypeLevel1;
    EXPECT_GT(changed, 0);
}

TEST(TutorialBoard, ANormalStageBoardNeverTakesTheQueue) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    UseTable({{3, Entries(std::vector<int>(50, 4))}});
    Manager::Instance().Initialize(3);
    auto stage =
        std::make_unique<Stage1>(&f.Battle(), PuzzleMain::kBoardX, PuzzleMain::kBoardY, nullptr);
    stage->Initialize();
    stage->InitPuzzle(h.Find(BoardFixture::kBlockPanelPath));
    PuzzleColumn& column = *stage->GetBlockColumn(0);
    column.StackBlock({column.Get(0)});
    EXPECT_EQ(Manager::Instance().Count(), 50u);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_NE(stage->GetBlock(x, y)->getType(), BlockTypeLevel5);
}

}  // namespace
}  // namespace Qel::Puzzle
