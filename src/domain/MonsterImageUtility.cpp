/*
 * Answers layout questions in two steps: the texture id and animation type pick one animation
 * group out of the image table, then a column number picks one field of that group. A null table,
 * row or group is passed along as a null pointer until GroupInfo or GroupNum turns it into 0. A 0
 * from a position column can therefore be a real position as well as an unknown id.
 */
#include "domain/MonsterImageUtility.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterImage.h"

namespace Qel::Domain::Monster {

namespace {
const Data::Master::Csv::MasterCsvMonsterImageRecord* Row(int textureId) {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonsterImage();
    return table ? table->Find(textureId) : nullptr;
}
// The type is checked before the table is touched, so a value outside AttackUp to WalkDown, such
// as the "all" value, never reaches GetAnimation.
const Data::Master::Csv::MasterCsvMonsterAnimationGroup* ImageGroup(int textureId, int animType) {
    if (animType < Data::Master::Csv::MonsterAnimationAttackUp ||
        animType > Data::Master::Csv::MonsterAnimationWalkDown)
        return nullptr;
    const auto* row = Row(textureId);
    return row ? row->GetAnimation(animType) : nullptr;
}
}  // namespace

int MonsterImageUtility::GroupInfo(const Data::Master::Csv::MasterCsvMonsterAnimationGroup* g,
                                   int offset) {
    if (!g) return 0;
    switch (offset) {
        case 0:
            return g->No;
        case 1:
            return g->PosX;
        case 2:
            return g->PosY;
        case 3:
            return g->Width;
        case 4:
            return g->Height;
        default:
            return 0;
    }
}

int MonsterImageUtility::GroupNum(const Data::Master::Csv::MasterCsvMonsterAnimationGroup* g,
                                  int ofs) {
    if (!g) return 0;
    switch (ofs) {
        case 0:
            return g->TotalNum;
        case 1:
            return g->NumH;
        case 2:
            return g->NumV;
        default:
            return 0;
    }
}

int MonsterImageUtility::GetAnimInfo(int textureId, int animType, int offset) {
    return GroupInfo(ImageGroup(textureId, animType), offset);
}

int MonsterImageUtility::GetAnimNum(int textureId, int animType, int ofs) {
    return GroupNum(ImageGroup(textureId, animType), ofs);
}

// Sheets count from 1, so a loop from 1 up to this number runs no turn for an unknown id.
int MonsterImageUtility::GetAnimInfoMaxNum(int textureId) {
    const auto* row = Row(textureId);
    return row ? row->GetMaxSheetNo() : 0;
}

}  // namespace Qel::Domain::Monster
