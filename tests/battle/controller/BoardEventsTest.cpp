// The battle's side of the board's reports: the score of digs and groups, the monsters a
// group gives birth to with the combo before it, the fever gauge, the combo bonus, the
// nutrient count of other blocks and the dragon of a level-5 group.
#include <gtest/gtest.h>

#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;

class BoardEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.StartGame());
        board = Main().GetPuzzleBase();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->GetComboCount(), 0);
        score0 = Main().GetScore();
    }
    EndlessMain& Main() { return *h.Main(); }
    // A block of the board typed as a group's survivor.
    Puzzle::PuzzleBlock& Survivor(BlockType type, BlockType next) {
        Puzzle::PuzzleBlock& block = *board->GetBlock(3, 1);
        block.setType(type);
        if (next != type) block.ChangeType(next, 30);
        return block;
    }

    BattleHarness h;
    Puzzle::PuzzleBase* board = nullptr;
    uint32_t score0 = 0;
};

TEST_F(BoardEvents, AChainOfThreeFourThreeGivesOneThreeThreeMonstersAndOneBonus) {
    Puzzle::PuzzleBlock& block = Survivor(BlockTypeLevel2, BlockTypeLevel2);
    for (int size : {3, 4, 3}) {
        Main().HandleDeleteBlock(&block, size);
        board->AddComboCount(1);
    }
    std::vector<int> counts;
    for (const auto& birth : h.Field()->Births()) {
        counts.push_back(birth.count);
        EXPECT_EQ(birth.monsterId, board->GetMonsterId(BlockTypeLevel2));
        EXPECT_FLOAT_EQ(birth.srcX, block.getX());
        EXPECT_FALSE(birth.fever);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 3, 3}));
    // Sizes 3 + 4 + 3, and only the third group's combo of 2 adds a bonus: 3 monsters x 2.
    EXPECT_EQ(Main().GetScore() - score0, 10u + 6u);
    EXPECT_EQ(Main().MonsterNum(), 7u);
    // The gauge hears each group's combo before it: 0, 1, 2.
    ASSERT_NE(Main().FeverManager(), nullptr);
    EXPECT_EQ(Main().FeverManager()->GaugeValues(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(h.Field()->m_bProcDragon);
}

TEST_F(BoardEvents, DigsScoreOneAndOtherBlocksOnlyCountTheirNutrient) {
    Main().HandleTouchBlock(board->GetBlock(0, 0));
    Main().HandleTouchBlock(board->GetBlock(1, 0));
    EXPECT_EQ(Main().GetScore() - score0, 2u);

    Puzzle::PuzzleBlock& clay = Survivor(BlockTypeClay, BlockTypeClay);
    clay.setIsNutrient(true);
    Main().HandleDeleteBlock(&clay, 3);
    clay.setIsNutrient(false);
    Main().HandleDeleteBlock(&clay, 3);
    EXPECT_EQ(Main().DeleteNutrientBlockCount(), 1);
    EXPECT_TRUE(h.Field()->Births().empty());
    EXPECT_EQ(Main().GetScore() - score0, 2u + 6u);
}

TEST_F(BoardEvents, AGroupOfThreeLevel5ByTypeOrNextTypeCallsTheDragon) {
    struct Case {
        BlockType type, next;
        int size;
        bool dragon;
    };
    const Case cases[] = {
        {BlockTypeLevel5, BlockTypeLevel5, 3, true},
        {BlockTypeLevel4, BlockTypeLevel5, 3, true},
        {BlockTypeLevel4, BlockTypeLevel4, 5, false},
        {BlockTypeLevel5, BlockTypeLevel5, 2, false},
    };
    for (const Case& c : cases) {
        h.Field()->m_bProcDragon = false;
        Main().HandleDeleteBlock(&Survivor(c.type, c.next), c.size);
        EXPECT_EQ(h.Field()->m_bProcDragon, c.dragon) << c.type << "->" << c.next << " x" << c.size;
    }
}

}  // namespace
}  // namespace Qel::Battle
