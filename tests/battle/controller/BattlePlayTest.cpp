// Battles played through the in-process harness: a battle left alone runs out of hero time
// and hands the result screen a loss; a scripted union and an obstacle stage's layout as the
// drawn frame shows them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/scenes/StandaloneSceneStartupPuzzleData.h"
#include "domain/HeroKinds.h"
#include "domain/HeroList.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/board/PuzzleColumn.h"
#include "puzzle/board/Stage1.h"
#include "support/FrameCapture.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using S = Puzzle::PuzzleMain::PuzzleState;

// Steps until no block of the battle's board moves, shakes or blinks.
::testing::AssertionResult Settle(BattleHarness& h, int maxFrames = 240) {
    return h.StepUntil(
        [&] {
            const Puzzle::PuzzleBase* board = h.Main()->GetPuzzleBase();
            bool still = board->MovingCount() == 0 && board->ShakingCount() == 0;
            for (const auto& column : board->GetBlockColumnList())
                for (const Puzzle::PuzzleBlock* block : column->Blocks())
                    still = still && block->getStat() == Puzzle::BlockStatNone &&
                            block->getType() == block->getNextType();
            return still;
        },
        maxFrames, "the board at rest");
}

TEST(BattlePlay, ABattleLeftAloneRunsOutOfTimeAndHandsTheResultALoss) {
    BattleHarness h;
    ASSERT_TRUE(h.StartGame());
    const uint32_t score = h.Main()->GetScore();
    int sent = 0;
    h.Main()->GetResult()->SetResultSender([&](EndlessResult&, bool) { ++sent; });
    ASSERT_TRUE(h.StepUntilState(S::PuzzleStateGameOverInit2, 4000));
    EXPECT_LE(h.Main()->GetLeftTime(), 0.f);
    EXPECT_TRUE(h.Main()->IsGameOver());
    h.TapAt({360, 300});
    ASSERT_NE(h.Main()->State(), S::PuzzleStateGameOverInit2) << "the touch leads on";

    const EndlessResult* result = h.Main()->GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetRank(), Domain::Hero::ResultRank_Z);
    EXPECT_EQ(sent, 1);
    const auto report = nlohmann::json::parse(result->ReportBody(), nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << result->ReportBody();
    EXPECT_EQ(report.value("rank", std::string()), "Z");
    EXPECT_EQ(report.value("score", -1), static_cast<int>(score)) << "nothing was dug";
    EXPECT_EQ(report.value("skillusenum", -1), 0) << "a loss adds no item use";
    EXPECT_EQ(report.value("spawnmonsternum", -1), 0) << "nor a born count";
}

TEST(BattlePlay, AUnionDrawsTheSurvivorInTheColourOfItsNewLevel) {
    BattleHarness h;
    ASSERT_TRUE(h.StartGame());
    ASSERT_TRUE(Settle(h));
    Puzzle::PuzzleBase& board = *h.Main()->GetPuzzleBase();
    // Hard blocks never unite, so only the dug column's three Level1 can: digging the
    // Level2 between them lets the upper one land on the other two.
    const char* rows[] = {"HHHHHHH", "HHHHHHH", "1HHHHHH", "2HHHHHH", "1HHHHHH", "134HHHH"};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            board.GetBlock(c, r)->setType(qeltest::BoardFixture::TypeOf(rows[5 - r][c]));
    Puzzle::PuzzleBlock* lander = board.GetBlock(0, 3);
    h.TapAt(h.ScreenPointOf(*board.GetBlock(0, 2)->gameObject()));
    ASSERT_TRUE(h.StepUntil([&] { return lander->getNextType() == BlockTypeLevel2; }, 120,
                            "the landed block promoted"));
    ASSERT_TRUE(Settle(h));
    ASSERT_EQ(lander->getType(), BlockTypeLevel2);
    EXPECT_EQ(board.GetBlockColumn(0)->IndexOf(lander), 0) << "the two below it left";

    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const eng::Color seen = frame.At(h.ScreenPointOf(*lander->gameObject()));
    const eng::Color expected = qeltest::DrawnColour(*lander, BlockTypeLevel2);
    EXPECT_TRUE(qeltest::NearColour(seen, expected))
        << "seen " << seen.r << " " << seen.g << " " << seen.b << ", Level2 " << expected.r << " "
        << expected.g << " " << expected.b;
}

TEST(BattlePlay, AnObstacleStageOpensWithItsLayoutOnTheBoard) {
    // Stage 1-1-2 carries the layout O2, picked through the development start's asset.
    StandaloneSceneStartupPuzzleData start;
    start.IsUse = true;
    start.EventId = 0;
    start.StageId = 2;
    StandaloneSceneStartupPuzzleData::SetEntityForTests(start);
    BattleHarness h;
    StandaloneSceneStartupPuzzleData::ResetEntity();
    ASSERT_TRUE(h.StartGame());
    ASSERT_TRUE(Settle(h));
    Puzzle::PuzzleBase& board = *h.Main()->GetPuzzleBase();
    const int layout = Domain::Hero::HeroList::HardBlockCode("O2");
    ASSERT_EQ(Puzzle::Stage1::LayoutType(layout), BlockTypeOjama);
    const auto cells = Puzzle::Stage1::LayoutCells(layout);
    ASSERT_FALSE(cells.empty());

    // The start logo stands over the board's centre for its first 52 frames.
    ASSERT_TRUE(h.StepUntil([&] { return h.Main()->StartLogo()->IsStop(); }, 90, "the logo"));
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    for (const BlockPos& cell : cells) {
        const Puzzle::PuzzleBlock& block = *board.GetBlock(cell.x, cell.y);
        EXPECT_EQ(block.getType(), BlockTypeOjama) << cell.x << "," << cell.y;
        const eng::Color seen = frame.At(h.ScreenPointOf(*block.gameObject()));
        EXPECT_TRUE(qeltest::NearColour(seen, qeltest::DrawnColour(block, BlockTypeOjama)))
            << "cell " << cell.x << "," << cell.y << " seen " << seen.r << " " << seen.g << " "
            << seen.b;
    }
}

}  // namespace
}  // namespace Qel::Battle
