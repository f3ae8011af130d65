// Where a hero's special attack lands: the cells each of the 33 attack types chooses and
// marks while the counter runs down, and the cells it strikes when it goes off. The board
// is read as a grid of which blocks a hero may still turn (neither Ojama nor Hard); the
// hard-block pattern of the stage narrows the area the line and random attacks sweep. The
// hero field turns the struck blocks; this is the geometry alone.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "domain/HeroKinds.h"

namespace Qel::Battle {

struct BoardCell {
    int x = 0, y = 0;
    bool operator==(const BoardCell&) const = default;
};

class SpecialAttackPattern {
public:
    using Type = Domain::Hero::TypeSpecialAttack;
    static constexpr int kColumns = 7;
    static constexpr int kRows = 5;
    static constexpr int kNextRow = kRows;  // the next block above row 4
    // [x][y]: the block may be turned by a hero (row 5 is the next block).
    using TargetGrid = std::array<std::array<bool, kRows + 1>, kColumns>;

    struct Area {
        int x0 = 0, width = kColumns, y0 = 0, height = kRows;
    };
    // The usable area: pattern 1 loses the last column, 2 and 4 both side columns, 3 and 4
    // row 0 (the stage's hard blocks lie there).
    static Area UsableArea(int hardBlock);

    // Cross alternates a whole column and a whole row on the cursor's parity.
    static Type Resolve(Type type, int cursor);
    // How far the cursor moves after an executed attack of the type.
    static int CursorStep(Type type);
    static bool IsBlockLevel(Type type) {
        return type >= Domain::Hero::TypeSpAtk_BlockLv1 && type <= Domain::Hero::TypeSpAtk_BlockLv5;
    }

    struct Targets {
        std::vector<BoardCell> chosen;  // struck as listed (random and runs)
        std::vector<BoardCell> marked;  // shown with a rotating mark
    };
    // Chooses the targets. A run that skipped cells moves cursor so that, after the step,
    // it stands past the last cell chosen. draw: the battle's random numbers (0 to 32767).
    static Targets Choose(Type type, int& cursor, int hardBlock, const TargetGrid& grid,
                          const std::function<int()>& draw);
    // The cells the attack strikes, next blocks included where the shape takes them; the
    // block-level attacks strike by type and give none here.
    static std::vector<BoardCell> Strike(Type type, int cursor, int hardBlock,
                                         const std::vector<BoardCell>& chosen);
};

}  // namespace Qel::Battle
