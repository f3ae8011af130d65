// What the board knows of one block: where it is, what it is, what it is doing and
// whether it waits on top of its column. Owned by the block.
#pragma once

#include "domain/BlockType.h"
#include "engine/Math.h"

namespace Qel::Puzzle {

enum BlockStat : int {
    BlockStatNone = 0,      // at rest in its cell
    BlockStatDelete = 1,    // dug or matched, about to leave the board
    BlockStatDrop = 2,      // falling to its target height
    BlockStatWait = 3,      // matched and blinking before it leaves
    BlockStatDropWait = 4,  // shaking in place before it falls
};

struct BlockInfo {
    eng::Vec2 pos;
    BlockType type = BlockTypeLevel1;
    BlockStat stat = BlockStatNone;
    bool isNext = false;
    float z = 0.f;
};

}  // namespace Qel::Puzzle
