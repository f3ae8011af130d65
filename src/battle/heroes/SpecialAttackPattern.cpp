/*
 * Turns an attack type and a cursor into board cells, in two passes. Choose comes first: random
 * and run attacks pick single cells the grid allows and return them as chosen, while shape attacks
 * return only marked cells worked out from the cursor. Strike later hands the chosen list back, or
 * works the shape out again with the next blocks that some shapes also take. For a shape it needs
 * the cursor and hard-block pattern that Choose had, so the cursor's step belongs after the
 * strike.
 */
#include "battle/heroes/SpecialAttackPattern.h"

#include <algorithm>

namespace Qel::Battle {

namespace {
using namespace Domain::Hero;
using Cells = std::vector<BoardCell>;

// L shapes count columns from the left and R shapes from the right; D shapes count rows from row 0
// upwards and T shapes from row 4 downwards.
enum class Group {
    Random,
    ColumnRunL,
    ColumnRunR,
    RowRunD,
    RowRunT,
    ColumnL,
    ColumnR,
    TwoColumnsL,
    TwoColumnsR,
    RowD,
    RowT,
    Cross,
    Cross2,
    Half,
    Tilt,
    BlockLevel,
    All,
};

// One row per attack type, in the order of the type's values: its shape, how many cells a
// random or run attack takes, and how far the cursor moves after it.
struct Entry {
    Group group;
    int count;
    int step;
};
// The rows are found by position, so they must keep the order of the enum. A run's step equals its
// count, which ChooseRun relies on when it corrects the cursor.
constexpr Entry kTable[TypeSpAtk_Max] = {
    {Group::Random, 1, 1},      {Group::Random, 2, 1},     {Group::Random, 3, 1},
    {Group::Random, 6, 1},      {Group::Random, 10, 1},    {Group::ColumnRunL, 1, 1},
    {Group::ColumnRunL, 2, 2},  {Group::ColumnRunL, 3, 3}, {Group::ColumnL, 0, 1},
    {Group::TwoColumnsL, 0, 2}, {Group::ColumnRunR, 1, 1}, {Group::ColumnRunR, 2, 2},
    {Group::ColumnRunR, 3, 3},  {Group::ColumnR, 0, 1},    {Group::TwoColumnsR, 0, 2},
    {Group::RowRunD, 1, 1},     {Group::RowRunD, 2, 2},    {Group::RowRunD, 4, 4},
    {Group::RowD, 0, 1},        {Group::RowRunT, 1, 1},    {Group::RowRunT, 2, 2},
    {Group::RowRunT, 4, 4},     {Group::RowT, 0, 1},       {Group::Cross, 0, 1},
    {Group::Cross2, 0, 1},      {Group::Half, 0, 1},       {Group::Tilt, 0, 1},
    {Group::BlockLevel, 0, 1},  {Group::BlockLevel, 0, 1}, {Group::BlockLevel, 0, 1},
    {Group::BlockLevel, 0, 1},  {Group::BlockLevel, 0, 1}, {Group::All, 0, 1},
};

// Does no range check: callers test the type first.
const Entry& EntryOf(TypeSpecialAttack type) {
    return kTable[static_cast<size_t>(type)];
}

// The remainder of a negative number is negative in C++, and ChooseRun can leave the cursor below
// zero, so the result is lifted into 0 to n - 1: Mod(-2, 35) is 33.
int Mod(int a, int n) {
    const int r = a % n;
    return r < 0 ? r + n : r;
}

using Area = SpecialAttackPattern::Area;

// Wraps inside the usable columns only. With columns 1 to 5 usable, p = 6 gives offset 1: column 2
// from the left, column 4 from the right.
int ColumnOf(Group g, const Area& a, int p) {
    const int offset = Mod(p, a.width);
    return g == Group::ColumnL || g == Group::TwoColumnsL ? a.x0 + offset
                                                          : a.x0 + a.width - 1 - offset;
}

int BoardRowOf(Group g, const Area& a, int p) {
    const int offset = Mod(p, a.height);
    return g == Group::RowD ? a.y0 + offset : a.y0 + a.height - 1 - offset;
}

void AddColumn(Cells& out, int x, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y) out.push_back({x, y});
}

// The neighbour wraps to the other edge of the usable area. On a full board, column 6 counted from
// the left is paired with column 0.
int SecondColumn(Group g, const Area& a, int first) {
    const int last = a.x0 + a.width - 1;
    if (g == Group::TwoColumnsL) return first + 1 <= last ? first + 1 : a.x0;
    return first - 1 >= a.x0 ? first - 1 : last;
}

// Both diagonals of the square from column 1 to 5 and row 0 to 4, whatever the hard-block pattern.
const Cells kCross2 = {{1, 0}, {1, 4}, {2, 1}, {2, 3}, {3, 2}, {4, 1}, {4, 3}, {5, 0}, {5, 4}};

// An even cursor takes the left side with the lower part of column 3, an odd one the right side
// with its upper part. Cell (3, 2) belongs to neither.
Cells HalfCells(int p, bool withNext) {
    Cells out;
    const int top = withNext ? SpecialAttackPattern::kNextRow : 4;
    if (Mod(p, 2) == 0) {
        for (int x = 0; x <= 2; ++x) AddColumn(out, x, 0, top);
        AddColumn(out, 3, 0, 1);
    } else {
        for (int x = 4; x <= 6; ++x) AddColumn(out, x, 0, top);
        AddColumn(out, 3, 3, top);
    }
    return out;
}

// Three slanted parts that share no cell and together cover the board: x + y up to 3, then 4 to 6,
// then 7 and above. They hold 10, 15 and 10 cells.
Cells TiltCells(int p) {
    Cells out;
    switch (Mod(p, 3)) {
        case 0:
            for (int c = 0; c <= 3; ++c) AddColumn(out, c, 0, 3 - c);
            break;
        case 1:
            for (int k = 0; k <= 4; ++k)
                for (int x = k; x <= k + 2; ++x) out.push_back({x, 4 - k});
            break;
        default:
            AddColumn(out, 6, 1, 4);
            AddColumn(out, 5, 2, 4);
            AddColumn(out, 4, 3, 4);
            out.push_back({3, 4});
            break;
    }
    return out;
}

Cells AllCells(int top) {
    Cells out;
    for (int x = 0; x < SpecialAttackPattern::kColumns; ++x) AddColumn(out, x, 0, top);
    return out;
}

// A run sweeps the usable cells in a fixed numbering from the cursor, at most once round.
Cells ChooseRun(Group g, int count, int& cursor, const Area& a,
                const SpecialAttackPattern::TargetGrid& grid) {
    const int total = a.width * a.height;
    const bool byColumn = g == Group::ColumnRunL || g == Group::ColumnRunR;
    // Turns a running number into a cell, line after line. On a full board a column run from the
    // right maps q = 7 to column 5, row 2, since 7 / 5 is 1 and 7 % 5 is 2.
    auto cellAt = [&](int q) -> BoardCell {
        if (byColumn) {
            const int n = q / a.height;
            const int x = g == Group::ColumnRunL ? a.x0 + n : a.x0 + a.width - 1 - n;
            return {x, a.y0 + q % a.height};
        }
        const int n = q / a.width;
        const int y = g == Group::RowRunD ? a.y0 + n : a.y0 + a.height - 1 - n;
        return {a.x0 + q % a.width, y};
    };
    Cells chosen;
    bool skipped = false;
    int last = -1;
    int q = Mod(cursor, total);
    // Counting the examined cells ends the sweep after one round, so no cell is taken twice and
    // the run may return fewer than count, or none.
    for (int examined = 0; examined < total && static_cast<int>(chosen.size()) < count;
         ++examined, q = (q + 1) % total) {
        const BoardCell cell = cellAt(q);
        if (!grid[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)]) {
            skipped = true;
            continue;
        }
        chosen.push_back(cell);
        last = q;
    }
    // The step later adds count, so this lands the cursor just past the last cell taken. With
    // count 3, cursor 0 and cell 1 barred, the run takes 0, 2 and 3; the cursor becomes 1 and then
    // 4. Left at 0, it would step to 3 and take that cell again.
    if (skipped && last >= 0) cursor = last + 1 - count;
    return chosen;
}

// Uniform over the cells still eligible, so a board with fewer eligible cells than the
// count (or none) takes what there is and never draws for ever.
Cells ChooseRandom(int count, const Area& a, const SpecialAttackPattern::TargetGrid& grid,
                   const std::function<int()>& draw) {
    Cells eligible;
    for (int x = a.x0; x < a.x0 + a.width; ++x)
        for (int y = a.y0; y < a.y0 + a.height; ++y)
            if (grid[static_cast<size_t>(x)][static_cast<size_t>(y)]) eligible.push_back({x, y});
    Cells chosen;
    while (static_cast<int>(chosen.size()) < count && !eligible.empty()) {
        const size_t i = static_cast<size_t>(draw()) % eligible.size();
        chosen.push_back(eligible[i]);
        // Removing the picked cell keeps a later draw from choosing it again.
        eligible.erase(eligible.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return chosen;
}

// The marked shape of a whole-line or fixed attack; struck adds the next blocks it takes.
Cells ShapeCells(Group g, int p, const Area& a, bool struck) {
    Cells out;
    // Only the single columns, the halves and the whole board reach up to the next blocks; the
    // double columns stop at row 4 even when struck.
    const int nextTop = struck ? SpecialAttackPattern::kNextRow : 4;
    switch (g) {
        case Group::ColumnL:
        case Group::ColumnR:
            AddColumn(out, ColumnOf(g, a, p), a.y0, nextTop);
            break;
        case Group::TwoColumnsL:
        case Group::TwoColumnsR: {
            const int first = ColumnOf(g, a, p);
            AddColumn(out, first, a.y0, 4);
            AddColumn(out, SecondColumn(g, a, first), a.y0, 4);
            break;
        }
        case Group::RowD:
        case Group::RowT: {
            const int y = BoardRowOf(g, a, p);
            for (int x = a.x0; x < a.x0 + a.width; ++x) out.push_back({x, y});
            break;
        }
        case Group::Cross2:
            out = kCross2;
            break;
        case Group::Half:
            out = HalfCells(p, struck);
            break;
        case Group::Tilt:
            out = TiltCells(p);
            break;
        case Group::All:
            out = AllCells(nextTop);
            break;
        default:
            break;
    }
    return out;
}
}  // namespace

SpecialAttackPattern::Area SpecialAttackPattern::UsableArea(int hardBlock) {
    Area a;
    if (hardBlock == 1) a.width -= 1;
    // Pattern 4 meets both conditions and leaves columns 1 to 5 and rows 1 to 4. Values other than
    // 1 to 4 leave the full board.
    if (hardBlock == 2 || hardBlock == 4) {
        a.width -= 2;
        a.x0 = 1;
    }
    if (hardBlock == 3 || hardBlock == 4) {
        a.height -= 1;
        a.y0 = 1;
    }
    return a;
}

SpecialAttackPattern::Type SpecialAttackPattern::Resolve(Type type, int cursor) {
    if (type != TypeSpAtk_Cross) return type;
    return cursor % 2 != 0 ? TypeSpAtk_Horz7_D : TypeSpAtk_Vert6_L;
}

int SpecialAttackPattern::CursorStep(Type type) {
    return type >= 0 && type < TypeSpAtk_Max ? EntryOf(type).step : 1;
}

SpecialAttackPattern::Targets SpecialAttackPattern::Choose(Type type, int& cursor, int hardBlock,
                                                           const TargetGrid& grid,
                                                           const std::function<int()>& draw) {
    Targets t;
    if (type < 0 || type > TypeSpAtk_All) return t;
    int p = cursor;
    if (type == TypeSpAtk_Cross) {
        type = Resolve(type, cursor);
        // Halving the cursor gives a column and the row after it the same position: cursors 4 and
        // 5 strike column 2 and then row 2 on a full board. Strike must halve it in the same way.
        p = cursor / 2;
    }
    const Area a = UsableArea(hardBlock);
    const Group g = EntryOf(type).group;
    switch (g) {
        case Group::Random:
            t.chosen = ChooseRandom(EntryOf(type).count, a, grid, draw);
            break;
        case Group::ColumnRunL:
        case Group::ColumnRunR:
        case Group::RowRunD:
        case Group::RowRunT:
            // This is the one case that may change the caller's cursor.
            t.chosen = ChooseRun(g, EntryOf(type).count, cursor, a, grid);
            break;
        case Group::BlockLevel:
            return t;
        default:
            // Shapes ignore the grid, so marked may hold blocks a hero cannot turn, and chosen
            // stays empty.
            t.marked = ShapeCells(g, p, a, false);
            return t;
    }
    t.marked = t.chosen;
    return t;
}

std::vector<BoardCell> SpecialAttackPattern::Strike(Type type, int cursor, int hardBlock,
                                                    const std::vector<BoardCell>& chosen) {
    if (type < 0 || type > TypeSpAtk_All) return {};
    int p = cursor;
    if (type == TypeSpAtk_Cross) {
        type = Resolve(type, cursor);
        p = cursor / 2;
    }
    const Group g = EntryOf(type).group;
    switch (g) {
        case Group::Random:
        case Group::ColumnRunL:
        case Group::ColumnRunR:
        case Group::RowRunD:
        case Group::RowRunT:
            // These cells depended on the draws or on the grid at the time, so they cannot be
            // worked out again from the cursor.
            return chosen;
        case Group::BlockLevel:
            return {};
        default:
            return ShapeCells(g, p, UsableArea(hardBlock), true);
    }
}

}  // namespace Qel::Battle
