// One mine map read from its built-in text: the cell grid with the stands of the demon lord
// and his daughter, the spawn cells, the decoration anchors and the treasure cells taken out
// of it, and the looks of blocks and floor by the local hour.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BlockPos.h"

namespace Qel {

enum class GroundType : int {
    None = 0,
    Block_00 = 1,
    Block_01 = 2,
    TreasureClose = 3,
    Maou = 4,
    Musume = 5,
    Appear = 6,
    Deco = 7,
    Infomation = 8,
    TreasureOpen = 9,
};

struct MineMap {
    static constexpr int kCellSize = 64;
    // Margin of the breakable area: the two outer columns and the outer row stay whole.
    static constexpr BlockPos kBlockStartPos{2, 1};

    int width = 0;
    int height = 0;
    std::vector<int> cells;  // row-major, y from the top
    BlockPos maouPos{-1, -1};
    BlockPos musumePos{-1, -1};
    std::vector<BlockPos> appear;    // spawn cells, row order
    std::vector<BlockPos> decoPos;   // decoration anchors, row order
    std::vector<BlockPos> treasure;  // closed boxes of the file, row order

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool InBreakableArea(int x, int y) const {
        return x >= kBlockStartPos.x && x <= width - 1 - kBlockStartPos.x &&
               y >= kBlockStartPos.y && y <= height - 1 - kBlockStartPos.y;
    }
    int At(int x, int y) const { return Inside(x, y) ? cells[y * width + x] : -1; }
    void Set(int x, int y, GroundType t) {
        if (Inside(x, y)) cells[y * width + x] = static_cast<int>(t);
    }
    bool Is(int x, int y, GroundType t) const { return At(x, y) == static_cast<int>(t); }
    // Plain blocks inside the breakable area.
    int CountBreakableBlocks() const;
};

// The map, or nothing with the reason in error: a header that is not two positive numbers,
// a missing or short row, or a field that is not a number never gives a partial grid.
std::optional<MineMap> ParseMineMap(std::string_view text, std::string* error = nullptr);

// Looks by the local hour (0 to 23); any code but the two blocks gives the first look.
const char* MineBlockSpriteName(int code, int hour);
const char* MineGroundSpriteName(int hour);

}  // namespace Qel
