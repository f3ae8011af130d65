// The monster room's box values that the lottery, the dig and the events read too: the
// grid's shape and the count and capacity of the box as the room last laid it out.
#pragma once

namespace Qel::Room {

struct MaouRoomBoxValues {
    // Cells per row of the box grid.
    static constexpr int BoxColumns = 5;
    // Cell pitch in panel units.
    static constexpr float BoxItemSize = 180.f;
    // Count and capacity at the last refresh of the box cells.
    static int BoxNum;
    static int BoxLimit;
};

}  // namespace Qel::Room
