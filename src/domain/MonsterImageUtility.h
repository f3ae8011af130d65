// Where each of a monster's six animations lies on its downloaded sheets, by image texture
// id (the monster image table). An unknown id, animation or column reads 0.
#pragma once

#include "masterdata/MasterCsvMonsterAnimation.h"

namespace Qel::Domain::Monster {

using Data::Master::Csv::MonsterAnimation;

enum MonsterAnimationInfo : int {
    MonsterAnimationInfoNum = 0,
    MonsterAnimationInfoX = 1,
    MonsterAnimationInfoY = 2,
    MonsterAnimationInfoWidth = 3,
    MonsterAnimationInfoHeight = 4,
};

class MonsterImageUtility {
public:
    MonsterImageUtility() = delete;

    // offset: MonsterAnimationInfo; animType 0 to 5 only (the "all" value has no layout).
    static int GetAnimInfo(int textureId, int animType, int offset);
    static int GetAnimInfoNum(int id, int animType) { return GetAnimInfo(id, animType, 0); }
    static int GetAnimInfoStartPosX(int id, int animType) { return GetAnimInfo(id, animType, 1); }
    static int GetAnimInfoStartPosY(int id, int animType) { return GetAnimInfo(id, animType, 2); }
    static int GetAnimInfoWidth(int id, int animType) { return GetAnimInfo(id, animType, 3); }
    static int GetAnimInfoHeight(int id, int animType) { return GetAnimInfo(id, animType, 4); }
    // ofs: 0 total cells, 1 cells per row, 2 cells per column.
    static int GetAnimNum(int textureId, int animType, int ofs);
    static int GetAnimNumH(int id, int animType) { return GetAnimNum(id, animType, 1); }
    static int GetAnimNumV(int id, int animType) { return GetAnimNum(id, animType, 2); }
    // How many sheets the monster uses: the largest sheet number over the six animations.
    static int GetAnimInfoMaxNum(int textureId);

    // One column of an animation group, by the offsets above; 0 for no group or an unknown
    // column. Every table of monster animation groups reads its groups through these.
    static int GroupInfo(const Data::Master::Csv::MasterCsvMonsterAnimationGroup* g, int offset);
    static int GroupNum(const Data::Master::Csv::MasterCsvMonsterAnimationGroup* g, int ofs);
};

}  // namespace Qel::Domain::Monster
