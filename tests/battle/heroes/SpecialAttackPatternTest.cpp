// Where the special attacks land: for each attack shape, from a cursor and a stage's hard
// blocks, the exact cells chosen or marked and the cells struck; how the cursor steps and
// how runs skip obstacles; and boards with too few or no cells to choose from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "battle/heroes/SpecialAttackPattern.h"

namespace {

using namespace Qel::Domain::Hero;
using Qel::Battle::BoardCell;
using P = Qel::Battle::SpecialAttackPattern;
using Cells = std::vector<BoardCell>;

// Rows 0 to 4 of the seven columns can be chosen here. The next row is switched off last, because
// the fill has just set it true along with the rest.
P::TargetGrid Open() {
    P::TargetGrid g{};
    for (auto& column : g) column.fill(true);
    for (auto& column : g) column[P::kNextRow] = false;
    return g;
}

// Passed as the random source where no draw may happen. ADD_FAILURE does not stop the test, so a
// value is still returned and the remaining cases run.
int NoDraw() {
    ADD_FAILURE() << "a shape attack drew a random number";
    return 0;
}

// Both ends are included: Column(3, 0, 0) is the single cell {3, 0}, and a from above to gives an
// empty list. Cells come in rising y, which matters because the tests compare vectors element by
// element.
Cells Column(int x, int from, int to) {
    Cells out;
    for (int y = from; y <= to; ++y) out.push_back({x, y});
    return out;
}

// The row comes first here, where Column takes x first: Row(4, 0, 1) is {0, 4} and {1, 4}.
Cells Row(int y, int from, int to) {
    Cells out;
    for (int x = from; x <= to; ++x) out.push_back({x, y});
    return out;
}

// Keeps the order of the parts and any repeated cell, so the result can be compared with an
// attack's list as it stands.
Cells Join(std::initializer_list<Cells> parts) {
    Cells out;
    for (const Cells& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(SpecialAttackPatternTest, ShapesOnAnOpenBoard) {
    struct Case {
        TypeSpecialAttack type;
        int cursor, hardBlock;
        Cells marked, struck;
    };
    // The cursor's meaning depends on the shape. For Vert2_L it runs up a column and on to the
    // next, so 4 gives {0, 4} and then {1, 0}. For Horz4_D it runs along a row, so 5 gives {5, 0},
    // {6, 0} and then row 1. Whole columns count by column and wrap after seven, so 8 gives column
    // 1. The hard block can shrink the usable area: 3 leaves row 0 out of column 6.
    const Case cases[] = {
        {TypeSpAtk_Vert1_L, 0, 0, {{0, 0}}, {{0, 0}}},
        {TypeSpAtk_Vert1_L, 1, 0, {{0, 1}}, {{0, 1}}},
        {TypeSpAtk_Vert3_R, 0, 0, Column(6, 0, 2), Column(6, 0, 2)},
        {TypeSpAtk_Vert2_L, 4, 0, {{0, 4}, {1, 0}}, {{0, 4}, {1, 0}}},
        {TypeSpAtk_Horz4_D,
         5,
         0,
         {{5, 0}, {6, 0}, {0, 1}, {1, 1}},
         {{5, 0}, {6, 0}, {0, 1}, {1, 1}}},
        {TypeSpAtk_Horz2_T, 0, 0, Row(4, 0, 1), Row(4, 0, 1)},
        // A whole column takes its next block when struck.
        {TypeSpAtk_Vert6_L, 8, 0, Column(1, 0, 4), Column(1, 0, 5)},
        {TypeSpAtk_Vert6_R, 0, 3, Column(6, 1, 4), Column(6, 1, 5)},
        {TypeSpAtk_Vert6X2_L, 6, 0, Join({Column(6, 0, 4), Column(0, 0, 4)}),
         Join({Column(6, 0, 4), Column(0, 0, 4)})},
        {TypeSpAtk_Vert6X2_R, 0, 2, Join({Column(5, 0, 4), Column(4, 0, 4)}),
         Join({Column(5, 0, 4), Column(4, 0, 4)})},
        {TypeSpAtk_Horz7_D, 1, 0, Row(1, 0, 6), Row(1, 0, 6)},
        {TypeSpAtk_Horz7_T, 0, 4, Row(4, 1, 5), Row(4, 1, 5)},
        // Cross: column 0, row 0, column 1, row 1.
        {TypeSpAtk_Cross, 0, 0, Column(0, 0, 4), Column(0, 0, 5)},
        {TypeSpAtk_Cross, 1, 0, Row(0, 0, 6), Row(0, 0, 6)},
        {TypeSpAtk_Cross, 2, 0, Column(1, 0, 4), Column(1, 0, 5)},
        {TypeSpAtk_Cross, 3, 0, Row(1, 0, 6), Row(1, 0, 6)},
        {TypeSpAtk_Cross2,
         0,
         4,
         {{1, 0}, {1, 4}, {2, 1}, {2, 3}, {3, 2}, {4, 1}, {4, 3}, {5, 0}, {5, 4}},
         {{1, 0}, {1, 4}, {2, 1}, {2, 3}, {3, 2}, {4, 1}, {4, 3}, {5, 0}, {5, 4}}},
        {TypeSpAtk_Half, 0, 0,
         Join({Column(0, 0, 4), Column(1, 0, 4), Column(2, 0, 4), Column(3, 0, 1)}),
         Join({Column(0, 0, 5), Column(1, 0, 5), Column(2, 0, 5), Column(3, 0, 1)})},
        {TypeSpAtk_Half, 1, 0,
         Join({Column(4, 0, 4), Column(5, 0, 4), Column(6, 0, 4), Column(3, 3, 4)}),
         Join({Column(4, 0, 5), Column(5, 0, 5), Column(6, 0, 5), Column(3, 3, 5)})},
        {TypeSpAtk_Tilt, 0, 0,
         Join({Column(0, 0, 3), Column(1, 0, 2), Column(2, 0, 1), Column(3, 0, 0)}),
         Join({Column(0, 0, 3), Column(1, 0, 2), Column(2, 0, 1), Column(3, 0, 0)})},
        {TypeSpAtk_Tilt, 4, 0,
         Join({Row(4, 0, 2), Row(3, 1, 3), Row(2, 2, 4), Row(1, 3, 5), Row(0, 4, 6)}),
         Join({Row(4, 0, 2), Row(3, 1, 3), Row(2, 2, 4), Row(1, 3, 5), Row(0, 4, 6)})},
        {TypeSpAtk_Tilt, 2, 0,
         Join({Column(6, 1, 4), Column(5, 2, 4), Column(4, 3, 4), Column(3, 4, 4)}),
         Join({Column(6, 1, 4), Column(5, 2, 4), Column(4, 3, 4), Column(3, 4, 4)})},
        {TypeSpAtk_BlockLv3, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        // Choose may move the cursor it is given, so it gets a copy and c.cursor stays as the
        // expected value.
        int cursor = c.cursor;
        const auto t = P::Choose(c.type, cursor, c.hardBlock, Open(), NoDraw);
        EXPECT_EQ(t.marked, c.marked) << "type " << c.type << " cursor " << c.cursor;
        // With nothing to skip on the open board, the cursor must come back unchanged.
        EXPECT_EQ(cursor, c.cursor) << "type " << c.type;
        EXPECT_EQ(P::Strike(c.type, cursor, c.hardBlock, t.chosen), c.struck)
            << "type " << c.type << " cursor " << c.cursor;
    }
    int cursor = 0;
    const auto all = P::Choose(TypeSpAtk_All, cursor, 0, Open(), NoDraw);
    // 35 is 7 columns by 5 rows. The strike below covers 42, as it takes in the next row too, and
    // it does so from an empty chosen list.
    EXPECT_EQ(all.marked.size(), 35u);
    EXPECT_EQ(P::Strike(TypeSpAtk_All, 0, 0, {}).size(), 42u);
    EXPECT_TRUE(
        P::Choose(static_cast<TypeSpecialAttack>(33), cursor, 0, Open(), NoDraw).marked.empty());
}

TEST(SpecialAttackPatternTest, CursorSteps) {
    for (int type = 0; type < TypeSpAtk_Max; ++type) {
        // Types are matched by raw number, so inserting one in the middle of the enum shifts this
        // table. One added just before TypeSpAtk_Max is expected to step by 1 until it is listed
        // here.
        const int expected =
            type == 6 || type == 9 || type == 11 || type == 14 || type == 16 || type == 20 ? 2
            : type == 7 || type == 12                                                      ? 3
            : type == 17 || type == 21                                                     ? 4
                                                                                           : 1;
        EXPECT_EQ(P::CursorStep(static_cast<TypeSpecialAttack>(type)), expected) << type;
    }
}

TEST(SpecialAttackPatternTest, RunsSkipObstaclesAndPutTheCursorPastTheLastChosen) {
    P::TargetGrid g = Open();
    g[0][1] = g[0][2] = false;  // obstacles in column 0
    int cursor = 0;
    // The run takes {0, 0}, passes over rows 1 and 2 and goes on to row 3, so it still gets its
    // two cells.
    auto t = P::Choose(TypeSpAtk_Vert2_L, cursor, 0, g, NoDraw);
    EXPECT_EQ(t.chosen, (Cells{{0, 0}, {0, 3}}));
    // Last chosen q = 3: the cursor becomes 3 + 1 - 2, so after the step of 2 it is 4.
    EXPECT_EQ(cursor, 2);
    // Without a skip the cursor stays.
    cursor = 3;
    t = P::Choose(TypeSpAtk_Horz1_D, cursor, 0, g, NoDraw);
    EXPECT_EQ(t.chosen, (Cells{{3, 0}}));
    EXPECT_EQ(cursor, 3);
    // The run wraps from the last usable cell to the first.
    cursor = 34;
    // 34 is the last of the 35 cells counted row by row: 34 % 7 gives x 6 and 34 / 7 gives y 4.
    t = P::Choose(TypeSpAtk_Horz2_D, cursor, 0, Open(), NoDraw);
    EXPECT_EQ(t.chosen, (Cells{{6, 4}, {0, 0}}));
}

TEST(SpecialAttackPatternTest, HardBlockPatternFourKeepsOffTheEdgesAndRowZero) {
    const TypeSpecialAttack types[] = {TypeSpAtk_Random10,  TypeSpAtk_Vert3_L, TypeSpAtk_Vert3_R,
                                       TypeSpAtk_Horz4_D,   TypeSpAtk_Horz4_T, TypeSpAtk_Vert6_L,
                                       TypeSpAtk_Vert6X2_R, TypeSpAtk_Horz7_D, TypeSpAtk_Cross};
    unsigned seed = 7;
    // A fixed generator, so a failure repeats. The unsigned product wraps by definition, and the
    // shift by 17 leaves 15 bits of a 32-bit value, so the int is never negative.
    auto draw = [&] { return static_cast<int>((seed = seed * 1103515245u + 12345u) >> 17); };
    // The checks below leave 5 columns by 4 rows, 20 cells, so the 25 starts also cover cursors
    // beyond the end of that area.
    for (TypeSpecialAttack type : types)
        for (int start = 0; start < 25; ++start) {
            int cursor = start;
            const auto t = P::Choose(type, cursor, 4, Open(), draw);
            // The struck cells are checked rather than the chosen ones, because Strike can add
            // cells, such as a whole column's next block.
            for (const BoardCell& c : P::Strike(type, cursor, 4, t.chosen)) {
                EXPECT_NE(c.x, 0) << type;
                EXPECT_NE(c.x, 6) << type;
                EXPECT_NE(c.y, 0) << type;
            }
        }
}

TEST(SpecialAttackPatternTest, RandomTakesOnlyEligibleCellsOnceAndNeverHangs) {
    P::TargetGrid g{};  // every cell an obstacle
    g[2][3] = g[4][0] = g[6][4] = true;
    g[1][P::kNextRow] = true;  // a next block is never chosen even if marked targetable
    int cursor = 0;
    int draws = 0;
    // Gives 7, 14, 21 and so on; the count carries over from one call of Choose to the next.
    auto draw = [&] { return ++draws * 7; };
    auto t = P::Choose(TypeSpAtk_Random10, cursor, 0, g, draw);
    std::set<std::pair<int, int>> cells;
    // The set makes the comparison independent of the order of drawing, but it would swallow a
    // repeated cell. The size check on t.chosen is what catches a cell taken twice.
    for (const BoardCell& c : t.chosen) cells.insert({c.x, c.y});
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{2, 3}, {4, 0}, {6, 4}}));
    EXPECT_EQ(t.chosen.size(), 3u);
    EXPECT_EQ(t.marked, t.chosen);
    // The hard pattern's usable area excludes the eligible cell on column 6: two remain.
    t = P::Choose(TypeSpAtk_Random3, cursor, 1, g, draw);
    EXPECT_EQ(t.chosen.size(), 2u);
    // No eligible cell at all: nothing chosen, a run included, and both end.
    const P::TargetGrid blocked{};
    EXPECT_TRUE(P::Choose(TypeSpAtk_Random6, cursor, 0, blocked, draw).chosen.empty());
    // A run that only kept skipping obstacles would never end on this board, so it has to stop
    // once no cell is left to try, and still without a draw.
    EXPECT_TRUE(P::Choose(TypeSpAtk_Vert3_L, cursor, 0, blocked, NoDraw).chosen.empty());
    // A run that chose nothing has no last cell to put the cursor behind, so the cursor stays
    // where it was.
    EXPECT_EQ(cursor, 0);
}

}  // namespace
