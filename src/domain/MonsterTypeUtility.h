// The sprite-sheet geometry of a monster's animations, read from the monster-type master
// row of a file type. An unknown row, animation or column reads 0.
#pragma once

#include "domain/MonsterKinds.h"

namespace Qel::Domain::Monster {

class MonsterTypeUtility {
public:
    MonsterTypeUtility() = delete;

    // ofs: MonsterAnimationInfo (No, PosX, PosY, Width, Height).
    static int GetAnimInfo(int typeIndex, int animType, int ofs);
    static int GetAnimInfoNum(int index, int animType) { return GetAnimInfo(index, animType, 0); }
    static int GetAnimInfoStartPosX(int index, int animType) {
        return GetAnimInfo(index, animType, 1);
    }
    static int GetAnimInfoStartPosY(int index, int animType) {
        return GetAnimInfo(index, animType, 2);
    }
    static int GetAnimInfoWidth(int index, int animType) { return GetAnimInfo(index, animType, 3); }
    static int GetAnimInfoHeight(int index, int animType) {
        return GetAnimInfo(index, animType, 4);
    }
    // ofs: MonsterAnimationNum (TotalNum, NumH, NumV).
    static int GetAnimNum(int typeIndex, int animType, int ofs);
    static int GetAnimNumH(int index, int animType) { return GetAnimNum(index, animType, 1); }
    static int GetAnimNumV(int index, int animType) { return GetAnimNum(index, animType, 2); }
};

}  // namespace Qel::Domain::Monster
