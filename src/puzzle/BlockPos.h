// A cell of a block grid: the board's column and row, or the mine's column and row.
#pragma once

namespace Qel {

struct BlockPos {
    int x = 0;
    int y = 0;

    constexpr BlockPos() = default;
    constexpr BlockPos(int inX, int inY) : x(inX), y(inY) {}
    constexpr void Set(int inX, int inY) {
        x = inX;
        y = inY;
    }
    constexpr bool operator==(const BlockPos&) const = default;
};

}  // namespace Qel
